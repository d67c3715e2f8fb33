#pragma once

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QList>
#include <QWidget>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "machine/history.h"

class QAction;
class QLabel;
class QProgressDialog;
class QPushButton;
class QTableView;
class QTimer;

namespace tobrin {

class Asker;
class ProgressTask;

// The entries of a history as rows, one per entry held, computed when a view asks for
// them: a history may hold millions of entries, of which a view shows a screenful.
// Rows are read in blocks from the history and the last few blocks are kept.
class TimelineModel : public QAbstractTableModel {
  Q_DECLARE_TR_FUNCTIONS(TimelineModel)

 public:
  enum Column { kEntryColumn, kInstructionColumn, kOperationColumn, kChangeColumn, kColumnCount };

  explicit TimelineModel(const History& history, QObject* parent = nullptr);

  // Shows another history, from scratch.
  void SetHistory(const History& history);
  // Brings the rows in line with the history: entries added at the end are inserted,
  // entries dropped at the start are removed, anything replaced resets the rows.
  void Sync();
  // True while the rows still show entries that the history has since dropped or
  // replaced (a refresh is due).
  bool Stale() const;
  // The rows are read again, in the language in use.
  void Retranslate();
  // The font the view shows the rows in: the current entry's row is its bold form.
  void SetFont(const QFont& font);

  // The entry a row shows, and the row of an entry (-1 when it is not shown).
  std::int64_t EntryOfRow(int row) const { return first_ + row; }
  int RowOfEntry(std::int64_t entry) const;
  // The row of the entry the machine stands after; -1 at the start of the history.
  int CurrentRow() const { return RowOfEntry(position_); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // One row's texts.
  struct Row {
    std::int64_t number = 0;
    QString instruction, operation, change;
  };
  struct Block {
    std::int64_t first = 0;  // entry of its first row
    std::vector<Row> rows;
  };
  static constexpr std::int64_t kBlockRows = 256;
  static constexpr std::size_t kBlocksKept = 8;

  const Row* RowFor(std::int64_t entry) const;
  Block ReadBlock(std::int64_t first) const;
  void ForgetCache() const { blocks_.clear(); }

  const History* history_;
  // What the rows show: entries first_..end_, the machine after position_.
  std::int64_t first_ = 1;
  std::int64_t end_ = 0;
  std::int64_t position_ = 0;
  std::uint64_t rewrites_ = 0;
  mutable std::vector<Block> blocks_;  // the most recently read last
  QFont current_font_;
};

// The timeline: a window of its own listing every entry of the history, the one the
// machine stands after marked. Choosing a row asks the owner to put the machine in the
// state after that entry; the window never changes the machine itself.
class TimelineWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TimelineWindow)

 public:
  // Called with the entry number (1, 2, ...) of the row the user chose.
  using JumpRequest = std::function<void(std::size_t entry)>;

  // history must outlive the window (or be replaced with SetHistory first), and asker,
  // which chooses the file a save goes to and tells how a save failed, too.
  TimelineWindow(const History& history, Asker& asker, JumpRequest jump,
                 QWidget* parent = nullptr);
  // A save under way is cancelled, and waited for.
  ~TimelineWindow() override;

  // After each command. Cheap when called often: the rows and the scroll position are
  // brought up to date at once, or, when that was done less than kRefreshMs ago, once
  // when the interval is over; while the window is hidden, when it is shown.
  void Refresh();
  // Shows another history (after the owner made a new one).
  void SetHistory(const History& history);
  // Commands of another window that work here as well, with their shortcuts.
  void ShareCommands(const QList<QAction*>& commands);
  // Shown in front with the focus, its rows up to date.
  void BringUp();

  // Writes every entry held to a CSV file, in the columns of the worksheet trace: a
  // header row, then one row per entry with the machine after it, streamed to the
  // file as it is made. Counts the entries written into *written and stops when
  // *cancel turns true (either may be null); returns false then. Throws FileError. A
  // file that could not be written, or a save cancelled, leaves the old file as it was.
  static bool WriteCsv(const History& history, const std::string& path,
                       std::atomic<std::int64_t>* written = nullptr,
                       const std::atomic<bool>* cancel = nullptr);

  // Saves the timeline as CSV to path on a thread of its own, from a copy of the
  // history taken now (it shares the history's closed chunks, so it costs little), while
  // a progress dialog with Cancel shows how far it got; the machine may go on meanwhile.
  // An error is reported when the save ends. False when a save is already under way.
  bool StartCsvSave(const std::string& path);
  bool Saving() const { return save_ != nullptr; }

  const TimelineModel& Model() const { return *model_; }

  static constexpr int kRefreshMs = 50;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  // Rows and columns measured in the window's font, which follows the zoom.
  void FitToFont();
  void UpdateNow();
  void RowChosen(int row);
  void SaveAsCsv();
  void FinishSave(const std::exception_ptr& error);

  const History* history_;
  Asker& asker_;
  JumpRequest jump_;
  TimelineModel* model_;
  QTableView* view_;
  QLabel* lb_dropped_;
  QPushButton* pb_save_csv_;
  QTimer* tm_refresh_;
  QElapsedTimer since_update_;
  bool following_ = false;  // the window moves its own selection: no jump asked
  ProgressTask* save_ = nullptr;  // the save under way, a child of the window
  QProgressDialog* pd_save_ = nullptr;
  bool pending_ = false;
};

}  // namespace tobrin
