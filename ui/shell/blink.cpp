#include "ui/shell/blink.h"

#include <QTimer>
#include <QWidget>
#include <utility>

#include "ui/panes/data_path_pane.h"

namespace tobrin {

Blink::Blink(QWidget* owner, DataPathPane& data_path, std::function<void(Operation)> apply)
    : data_path_(data_path), apply_(std::move(apply)), tm_blink(new QTimer(owner)) {
  tm_blink->setObjectName("tm_blink");
  tm_blink->setInterval(1000);
  QObject::connect(tm_blink, &QTimer::timeout, owner, [this] { End(); });
}

void Blink::Start(std::string_view shape, Operation operation) {
  pending_ = operation;
  data_path_.ShowBlinkShape(shape);
  tm_blink->start();
}

void Blink::End() {
  tm_blink->stop();
  data_path_.HideBlinkShape();
  if (const std::optional<Operation> operation = std::exchange(pending_, std::nullopt))
    apply_(*operation);
}

void Blink::Cancel() {
  tm_blink->stop();
  data_path_.HideBlinkShape();
  pending_.reset();
}

}  // namespace tobrin
