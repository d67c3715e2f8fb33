#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs/asker.h"

namespace tobrin::testing {

// An asker that shows nothing: it keeps what it was told and asked, and answers each
// question with the next planned answer. A question without a planned answer is
// cancelled and kept as unplanned, so that a test sees it instead of hanging on a dialog.
class RecordingAsker : public Asker {
 public:
  using Asker::Tell;

  void Tell(const Told& told) override {
    this->told.push_back(told);
    if (on_question) on_question();
  }
  std::optional<std::string> ChooseFile(FileChoice choice, bool minzel_mode) override {
    file_questions.push_back({choice, minzel_mode});
    return Next(files, "file");
  }
  std::optional<Tfrm_ramline::CellTexts> EditCell(int address, CellValue cell) override {
    cell_questions.push_back({address, cell});
    return Next(cells, "cell");
  }
  std::optional<bool> ChooseMode(bool minzel_now) override {
    mode_questions.push_back(minzel_now);
    return Next(modes, "mode");
  }
  // An unplanned question is cancelled, or a recovery copy kept for the next start.
  Answer Ask(Question question, const QString& text) override {
    questions.push_back({question, text});
    return Next(answers, "question").value_or(Answer::kCancel);
  }

  struct Asked {
    Question question;
    QString text;
    friend bool operator==(const Asked&, const Asked&) = default;
  };
  struct FileQuestion {
    FileChoice choice;
    bool minzel_mode;
    friend bool operator==(const FileQuestion&, const FileQuestion&) = default;
  };
  struct CellQuestion {
    int address;
    CellValue cell;
    friend bool operator==(const CellQuestion&, const CellQuestion&) = default;
  };

  // The answers, in the order the questions come.
  std::deque<std::optional<std::string>> files;
  std::deque<std::optional<Tfrm_ramline::CellTexts>> cells;
  std::deque<std::optional<bool>> modes;
  std::deque<std::optional<Answer>> answers;
  // Runs whenever a question is put or a message told: a test looks at the session then.
  std::function<void()> on_question;

  std::vector<Told> told;
  std::vector<FileQuestion> file_questions;
  std::vector<CellQuestion> cell_questions;
  std::vector<bool> mode_questions;
  std::vector<Asked> questions;
  std::vector<std::string> unplanned;

 private:
  template <typename T>
  std::optional<T> Next(std::deque<std::optional<T>>& answers, const char* what) {
    if (on_question) on_question();
    if (answers.empty()) {
      unplanned.emplace_back(what);
      return std::nullopt;
    }
    std::optional<T> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
};

// Hands a test's asker to a window, which owns the asker it uses: what was told and
// asked stays with the test, also when the window is gone.
class LentAsker : public Asker {
 public:
  explicit LentAsker(Asker& owner) : owner_(owner) {}
  using Asker::Tell;

  void Tell(const Told& told) override { owner_.Tell(told); }
  std::optional<std::string> ChooseFile(FileChoice choice, bool minzel_mode) override {
    return owner_.ChooseFile(choice, minzel_mode);
  }
  std::optional<Tfrm_ramline::CellTexts> EditCell(int address, CellValue cell) override {
    return owner_.EditCell(address, cell);
  }
  std::optional<bool> ChooseMode(bool minzel_now) override { return owner_.ChooseMode(minzel_now); }
  Answer Ask(Question question, const QString& text) override { return owner_.Ask(question, text); }

 private:
  Asker& owner_;
};

}  // namespace tobrin::testing
