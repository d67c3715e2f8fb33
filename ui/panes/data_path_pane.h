#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "machine/machine_state.h"
#include "ui/panes/pane_support.h"
#include "ui/drawing/shape_widget.h"

class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace tobrin {

// The data-path diagram: the register and bus labels, the two bus setters (ed_AB,
// ed_DB with their buttons), the blinking shapes, the micro-operation buttons and the
// cover over the control unit (pn_hide_ctrl).
class DataPathPane {
 public:
  struct Handlers {
    std::function<void(int tag)> click_micro_op;  // tag: the operation's code
    std::function<void()> set_address_bus;        // its button, or Enter in ed_AB
    std::function<void()> set_data_bus;           // its button, or Enter in ed_DB
  };

  explicit DataPathPane(const BuiltControls& built);
  DataPathPane(const DataPathPane&) = delete;
  DataPathPane& operator=(const DataPathPane&) = delete;

  void Connect(QObject* context, const Handlers& handlers);
  // The registers and buses, the zero indicator and the buttons of the machine's mode.
  void Refresh(const MachineState& state);

  // The bus fields as typed, and as the machine took them.
  std::string TypedAddressBus() const;
  std::string TypedDataBus() const;
  void ShowAddressBusTaken(const MachineState& state);
  void ShowDataBusTaken(const MachineState& state);
  void ClearBusFields();

  // The control-unit cover. The controls under it are out of the Tab order while it
  // lies over them.
  bool Covered() const;
  void SetCovered(bool covered);

  // Shows the named shape until HideBlinkShape; a name the diagram lacks shows nothing.
  void ShowBlinkShape(std::string_view shape);
  void HideBlinkShape();

 private:
  void SetLabel(QLabel* label, const QString& text);
  void KeepTabOutFromUnderCover();

  BuiltControls built_;
  QHash<QString, ShapeWidget*> shapes_;
  QPointer<ShapeWidget> shown_shape_;
  QLabel *lb_AB = nullptr, *lb_RAM_AD = nullptr, *lb_DB = nullptr, *lb_ACC_AC = nullptr,
         *lb_RAM_D = nullptr, *lb_INS_OP = nullptr, *lb_INS_AD = nullptr, *lb_PC_CT = nullptr,
         *lb_MPC_OP = nullptr, *lb_MPC_MC = nullptr, *lb_MPC_Name = nullptr;
  ShapeWidget* sh_iszero = nullptr;
  QLineEdit* ed_AB = nullptr;
  QLineEdit* ed_DB = nullptr;
  QLabel* pn_hide_ctrl = nullptr;
  // The controls the cover lies over, with the focus they take when it is gone.
  std::vector<std::pair<QWidget*, Qt::FocusPolicy>> under_cover_;
  QWidget *pb_ACC_RST = nullptr, *pb_ACC_PLS = nullptr, *pb_ACC_MIN = nullptr;
};

}  // namespace tobrin
