/*
 * Shows a history's entries as a table that is filled on demand and kept in step with the machine,
 * and saves them as CSV in the background. TimelineModel maps row r to entry first_ + r and reads
 * the rows' translated texts in cached blocks. Sync turns growth at the end into row insertions
 * and drops at the start into row removals; anything else resets the model. TimelineWindow
 * refreshes at most once per kRefreshMs, selects the current entry's row itself while following_
 * is set, and passes a row the user picks to the jump callback. A save copies the history and runs
 * WriteCsv on a ProgressTask, which reports progress and its ending back to the window.
 */
#include "ui/timeline/timeline_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <exception>
#include <ostream>
#include <limits>
#include <optional>
#include <string>

#include "files/text_file.h"
#include "files/timeline_rows.h"
#include "translations/translator.h"
#include "ui/dialogs/asker.h"
#include "ui/dialogs/progress_task.h"
#include "ui/drawing/layout_table.h"

namespace tobrin {
namespace {

// A timeline text in the language in use, nested ones too.
QString Translated(const Message& message) {
  // FilledText is given a lookup that finds each text part by its English source in
  // kTimelineContext; the result goes through std::string and back to QString.
  return QString::fromStdString(FilledText(message, [](const MessageText& text) {
    return QCoreApplication::translate(kTimelineContext, text.English()).toStdString();
  }));
}

}  // namespace

TimelineModel::TimelineModel(const History& history, QObject* parent)
    : QAbstractTableModel(parent), history_(&history) {
  // The bold form of the default font is used until SetFont supplies the window's font.
  current_font_.setBold(true);
  SetHistory(history);
}

void TimelineModel::SetFont(const QFont& font) {
  current_font_ = font;
  current_font_.setBold(true);
  // Only the current entry's row uses this font, so only that row is told its FontRole changed.
  if (const int row = CurrentRow(); row >= 0)
    emit dataChanged(index(row, 0), index(row, kColumnCount - 1), {Qt::FontRole});
}

void TimelineModel::SetHistory(const History& history) {
  beginResetModel();
  history_ = &history;
  // FirstPosition is the position before the oldest entry held, so the rows begin one later: with
  // nothing dropped it is 0 and the first row shows entry 1.
  first_ = history.FirstPosition() + 1;
  // The last row is capped so that end_ - first_ + 1, the row count, fits an int: with first_ = 1
  // there are at most INT_MAX rows.
  end_ = std::min(history.EndPosition(), first_ + INT_MAX - 1);
  position_ = history.Position();
  rewrites_ = history.Rewrites();
  ForgetCache();
  endResetModel();
}

bool TimelineModel::Stale() const {
  // Growth at the end is not checked: new entries leave the rows already shown meaning what they
  // did.
  return history_->Rewrites() != rewrites_ || history_->FirstPosition() + 1 != first_;
}

void TimelineModel::Sync() {
  const std::int64_t first = history_->FirstPosition() + 1;
  const std::int64_t end = std::min(history_->EndPosition(), first + INT_MAX - 1);
  const std::int64_t old_position = position_;
  // A reset is needed when the history was rewritten, got shorter, or dropped beyond every shown
  // row. Example: with rows for 1..10, a new first of 12 resets, but 11 removes all ten rows and
  // lets the insertion below start at row 0.
  if (history_->Rewrites() != rewrites_ || end < end_ || first > end_ + 1) {
    SetHistory(*history_);
    return;
  }
  // The rows of the end were read while the history was shorter.
  blocks_.erase(std::remove_if(blocks_.begin(), blocks_.end(),
                               [](const Block& b) {
                                 // A full block is kept: without a rewrite, which resets above,
                                 // its entries stay as they were.
                                 return static_cast<std::int64_t>(b.rows.size()) < kBlockRows;
                               }),
                blocks_.end());
  if (first > first_) {
    // The removal comes before the insertion, so the inserted row numbers below are counted from
    // the new first_.
    beginRemoveRows(QModelIndex(), 0, static_cast<int>(first - first_ - 1));
    first_ = first;
    endRemoveRows();
  }
  if (end > end_) {
    // The new rows follow the last old one. Example: first_ 5 and end_ 20 growing to 25 inserts
    // rows 16 to 20.
    beginInsertRows(QModelIndex(), static_cast<int>(end_ - first_ + 1),
                    static_cast<int>(end - first_));
    end_ = end;
    endInsertRows();
  }
  position_ = history_->Position();
  if (position_ != old_position) {
    // Both rows are repainted, the old one to lose its marker and bold font and the new one to
    // gain them; a row not shown gives -1 and is skipped.
    for (const std::int64_t entry : {old_position, position_}) {
      const int row = RowOfEntry(entry);
      if (row >= 0) emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
    }
  }
}

int TimelineModel::RowOfEntry(std::int64_t entry) const {
  // Position 0, before any entry, and entries already dropped both give -1.
  return entry >= first_ && entry <= end_ ? static_cast<int>(entry - first_) : -1;
}

int TimelineModel::rowCount(const QModelIndex& parent) const {
  // Before any entry is held, end_ is first_ - 1, which gives 0 rows rather than a negative count.
  return parent.isValid() ? 0 : static_cast<int>(std::max<std::int64_t>(0, end_ - first_ + 1));
}

int TimelineModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant TimelineModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kEntryColumn:
      return tr("Entry");
    case kInstructionColumn:
      return tr("Instruction");
    case kOperationColumn:
      return tr("Micro-operation");
    case kChangeColumn:
      return tr("Changed");
    default:
      return {};
  }
}

QVariant TimelineModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const std::int64_t entry = EntryOfRow(index.row());
  const bool current = entry == position_;
  // The font is answered before any row is read, so restyling the current row never reads a block.
  if (role == Qt::FontRole) return current ? QVariant(current_font_) : QVariant();
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  // Tooltips get the same text, so a cell cut off by its column width can be read whole; a row the
  // history no longer yields shows empty.
  const Row* row = RowFor(entry);
  if (row == nullptr) return {};
  switch (index.column()) {
    case kEntryColumn:
      // The current entry is marked by a sign as well as by its font.
      return (current ? QStringLiteral("\u25B6 ") : QStringLiteral("   ")) +
             QString::number(row->number);
    case kInstructionColumn:
      return row->instruction;
    case kOperationColumn:
      return row->operation;
    case kChangeColumn:
      return row->change;
    default:
      return {};
  }
}

const TimelineModel::Row* TimelineModel::RowFor(std::int64_t entry) const {
  // Blocks are aligned on entries 1, 257, 513, ...: entry 300 gives 300 - 299 % 256 = 257.
  const std::int64_t first = entry - (entry - 1) % kBlockRows;
  auto it = std::find_if(blocks_.begin(), blocks_.end(),
                         [first](const Block& b) { return b.first == first; });
  // A block read while the history ended inside it may be too short for this entry; it is erased
  // before being read again, so no two blocks start at the same entry.
  if (it == blocks_.end() || entry - first >= static_cast<std::int64_t>(it->rows.size())) {
    if (it != blocks_.end()) blocks_.erase(it);
    // The front holds the least recently used block, which goes when kBlocksKept are held.
    if (blocks_.size() >= kBlocksKept) blocks_.erase(blocks_.begin());
    blocks_.push_back(ReadBlock(first));
  } else if (it + 1 != blocks_.end()) {
    // On either path the block wanted ends up last, which the lookup below relies on.
    std::rotate(it, it + 1, blocks_.end());  // most recently used last
  }
  const Block& block = blocks_.back();
  // The pointer returned points into blocks_ and holds only until the next RowFor call moves or
  // erases blocks; data copies the text before that happens.
  for (const Row& row : block.rows) {
    if (row.number == entry) return &row;
  }
  return nullptr;  // no longer held
}

TimelineModel::Block TimelineModel::ReadBlock(std::int64_t first) const {
  Block block;
  block.first = first;
  // Near the end of the history fewer than kBlockRows rows come back, which is what marks a block
  // as short.
  const std::vector<TimelineRow> rows = TimelineRows(*history_, first, kBlockRows);
  block.rows.reserve(rows.size());
  for (const TimelineRow& words : rows) {
    Row row;
    row.number = words.number;
    row.instruction = QString::fromStdString(words.instruction);
    row.operation = QString::fromStdString(
        TimelineOperationText(words, Translated(words.operation).toStdString()));
    std::vector<std::string> changes;
    // The rows keep translated text, which is why Retranslate must clear the blocks.
    for (const Message& change : words.changes) changes.push_back(TranslatedText(change));
    row.change = QString::fromStdString(TimelineChangeText(changes));
    block.rows.push_back(std::move(row));
  }
  return block;
}

TimelineWindow::TimelineWindow(const History& history, Asker& asker, JumpRequest jump,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), history_(&history), asker_(asker), jump_(std::move(jump)) {
  setObjectName(QStringLiteral("timeline_window"));
  model_ = new TimelineModel(history, this);

  view_ = new QTableView(this);
  view_->setObjectName(QStringLiteral("tv_timeline"));
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setWordWrap(false);
  view_->verticalHeader()->hide();
  // Fixed section sizes mean the view never asks each row for its height.
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->horizontalHeader()->setStretchLastSection(true);
  // FitToFont needs both the model and the view, so it runs only after setModel.
  FitToFont();
  const int digit = view_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  // The window's own setCurrentIndex calls fire this signal as well; RowChosen tells them apart
  // from the user's choices through following_.
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& now) {
            if (now.isValid()) RowChosen(now.row());
          });

  lb_dropped_ = new QLabel(this);
  lb_dropped_->setObjectName(QStringLiteral("lb_timeline_dropped"));
  lb_dropped_->setTextFormat(Qt::PlainText);
  lb_dropped_->hide();

  pb_save_csv_ = new QPushButton(this);
  pb_save_csv_->setObjectName(QStringLiteral("pb_save_timeline_csv"));
  connect(pb_save_csv_, &QPushButton::clicked, this, [this] { SaveAsCsv(); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lb_dropped_, 1);
  buttons->addStretch();
  buttons->addWidget(pb_save_csv_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addLayout(buttons);
  // The starting width is measured in digits of the view's font, so it follows that font.
  resize(digit * 90, 480);

  // It runs after every widget it names exists.
  RetranslateUi();

  // The single-shot timer carries out a refresh that was held back because the last update was too
  // recent.
  tm_refresh_ = new QTimer(this);
  tm_refresh_->setObjectName(QStringLiteral("tm_timeline_refresh"));
  tm_refresh_->setSingleShot(true);
  connect(tm_refresh_, &QTimer::timeout, this, [this] { UpdateNow(); });
}

TimelineWindow::~TimelineWindow() {
  delete save_;  // stopped and waited for before anything else goes
}

void TimelineWindow::SetHistory(const History& history) {
  history_ = &history;
  // A model reset can move the view's current row; following_ keeps that from asking for a jump.
  following_ = true;
  model_->SetHistory(history);
  following_ = false;
  // Refresh then fixes the selection and the dropped-entries label.
  Refresh();
}

void TimelineWindow::ShareCommands(const QList<QAction*>& commands) {
  for (QAction* command : commands)
    if (!command->isSeparator()) addAction(command);
}

void TimelineWindow::BringUp() {
  // show() comes first: Refresh on a hidden window only sets pending_.
  show();
  raise();
  activateWindow();
  Refresh();
}

void TimelineWindow::Refresh() {
  // A hidden window catches up when it is shown; a run refreshes at most once per
  // interval, however many steps it makes.
  if (!isVisible()) {
    pending_ = true;
    return;
  }
  // A refresh already scheduled covers this call.
  if (tm_refresh_->isActive()) return;
  // A window never updated counts as due at once. Example: an update 20 ms ago schedules the timer
  // for 30 ms.
  const qint64 since = since_update_.isValid() ? since_update_.elapsed() : kRefreshMs;
  if (since >= kRefreshMs) {
    UpdateNow();
  } else {
    tm_refresh_->start(static_cast<int>(kRefreshMs - since));
  }
}

void TimelineModel::Retranslate() {
  // Cached rows hold translated text, so they are read again on demand.
  ForgetCache();
  emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

void TimelineWindow::RetranslateUi() {
  setWindowTitle(tr("Timeline"));
  pb_save_csv_->setText(tr("Save as CSV…"));
}

// Fixed row heights and column widths: the view never measures a million rows.
void TimelineWindow::FitToFont() {
  const QFontMetrics metrics(font());
  // The 4 pixels are padding above the font's line height.
  view_->verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
  const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
  // The last column is left out here because the header stretches it over the rest of the width.
  view_->setColumnWidth(TimelineModel::kEntryColumn, digit * 12);
  view_->setColumnWidth(TimelineModel::kInstructionColumn, digit * 16);
  view_->setColumnWidth(TimelineModel::kOperationColumn, digit * 18);
  model_->SetFont(font());
  // Rows of another height move the current one: it is brought into view again once the
  // window has its new size.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (const int row = model_->CurrentRow(); row >= 0) view_->scrollTo(model_->index(row, 0));
      },
      Qt::QueuedConnection);
}

void TimelineWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) FitToFont();
  if (event->type() == QEvent::LanguageChange) {
    RetranslateUi();
    model_->Retranslate();
    // The label's text is made in UpdateNow, so it is rebuilt in the new language only when it is
    // showing.
    if (!lb_dropped_->isHidden()) UpdateNow();
  }
  QWidget::changeEvent(event);
}

void TimelineWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // This catches the refresh a hidden window deferred, and the first fill.
  if (pending_ || !since_update_.isValid()) UpdateNow();
}

void TimelineWindow::UpdateNow() {
  // Updating now makes a scheduled refresh redundant.
  tm_refresh_->stop();
  pending_ = false;
  // Sync and the selection changes below move the current row; RowChosen ignores those moves while
  // this is true.
  following_ = true;
  model_->Sync();
  if (history_->DroppedAny()) {
    lb_dropped_->setText(tr("The oldest entries were dropped to keep the history within its "
                            "memory; the timeline begins at entry %1.")
                             .arg(history_->FirstPosition() + 1));
    lb_dropped_->show();
  } else {
    lb_dropped_->hide();
  }
  const int row = model_->CurrentRow();
  if (row >= 0) {
    const QModelIndex index = model_->index(row, 0);
    view_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_->scrollTo(index);
  } else {
    // Before the first entry, or past the rows shown, nothing is selected.
    view_->selectionModel()->clear();
  }
  following_ = false;
  // Refresh measures its interval from here.
  since_update_.restart();
}

void TimelineWindow::RowChosen(int row) {
  if (following_ || !jump_) return;
  // A row that no longer means the entry it shows is not jumped to: the rows are
  // brought up to date instead, and the user chooses again.
  if (model_->Stale()) {
    UpdateNow();
    return;
  }
  // EntryOfRow is never below 1 for a real row, so the cast to size_t keeps the number.
  jump_(static_cast<std::size_t>(model_->EntryOfRow(row)));
}

void TimelineWindow::SaveAsCsv() {
  // The save dialog offers one kind of file whatever the mode.
  const std::optional<std::string> path = asker_.ChooseFile(FileChoice::kSaveTimeline, false);
  // A dialog that was cancelled gives no path, and nothing starts.
  if (path) StartCsvSave(*path);
}

bool TimelineWindow::StartCsvSave(const std::string& path) {
  // Only one save runs at a time; the button is also disabled while one runs.
  if (save_) return false;
  // The worker reads only its own copy of the history.
  auto snapshot = std::make_shared<const History>(*history_);
  // The entries held, at least 1, so the progress computation never divides by zero.
  const std::int64_t total =
      std::max<std::int64_t>(1, history_->EndPosition() - history_->FirstPosition());

  pb_save_csv_->setEnabled(false);
  pd_save_ = new QProgressDialog(this);
  pd_save_->setObjectName(QStringLiteral("pd_save_timeline_csv"));
  pd_save_->setWindowModality(Qt::NonModal);  // the timeline and the machine go on meanwhile
  pd_save_->setWindowTitle(tr("Timeline"));
  pd_save_->setLabelText(tr("Saving the timeline as CSV…"));
  pd_save_->setAutoClose(false);
  pd_save_->setAutoReset(false);
  // Progress is in tenths of a percent. Example: 500 of 2000 entries written shows 250.
  pd_save_->setRange(0, 1000);
  // Shown by the task, when the save takes longer than a moment; never by itself.
  pd_save_->setMinimumDuration(std::numeric_limits<int>::max());
  pd_save_->hide();
  // The first function runs WriteCsv on the snapshot with the task's counter and stop flag; the
  // third turns a count written into tenths of a percent, held at 999 until the end; the fourth
  // gets the ending.
  save_ = new ProgressTask(
      [snapshot, path](ProgressTask::Control& task) {
        WriteCsv(*snapshot, path, &task.done, &task.stop);
      },
      pd_save_,
      [this, total](std::int64_t written) {
        // After Cancel the bar is left where it stands.
        if (!pd_save_->wasCanceled())
          pd_save_->setValue(static_cast<int>(std::min<std::int64_t>(999, written * 1000 / total)));
      },
      [this](const ProgressTask::Ending& ending) { FinishSave(ending.error); }, this);
  // Cancel only asks the task to stop; the save ends through FinishSave as usual.
  connect(pd_save_, &QProgressDialog::canceled, save_, &ProgressTask::RequestStop);
  return true;
}

void TimelineWindow::FinishSave(const std::exception_ptr& error) {
  // This runs from the task's own ending callback, so the task and the dialog are deleted later
  // instead of at once.
  save_->deleteLater();
  // With save_ null, Saving() is false and a new save can start.
  save_ = nullptr;
  pd_save_->hide();
  pd_save_->deleteLater();
  pd_save_ = nullptr;
  pb_save_csv_->setEnabled(true);
  // A failure goes to the program's one error report; the old file stays as it was.
  if (error) Guarded(asker_, [&error] { std::rethrow_exception(error); });
}

bool TimelineWindow::WriteCsv(const History& history, const std::string& path,
                              std::atomic<std::int64_t>* written,
                              const std::atomic<bool>* cancel) {
  // The stream writes to a temporary file that replaces the file at path only when committed.
  AtomicFileStream out(path);
  // The callback records the count written and answers whether to go on; a stop request ends the
  // walk at the next entry.
  WriteTimelineCsv(history, out, [&](std::int64_t so_far) {
    if (written != nullptr) written->store(so_far, std::memory_order_relaxed);
    return cancel == nullptr || !cancel->load(std::memory_order_relaxed);
  });
  // Returning before Commit discards what was written, so the old file is left untouched.
  if (cancel != nullptr && cancel->load()) return false;  // the temporary goes
  // A write that failed ended the walk early; Commit tells why.
  out.Commit();
  if (written != nullptr) {
    // The final count equals the entries held, so progress reaches its total.
    written->store(history.EndPosition() - history.FirstPosition(), std::memory_order_relaxed);
  }
  return true;
}

}  // namespace tobrin
