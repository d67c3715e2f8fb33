"""Reads the running window through the accessibility bus, as a screen reader does.

   check_tree.py PID

Checks that every push button, spin button, text field, check box, scroll bar and table
of the program with that process id has a name and a description, that the names are
exactly those of the table below, that the value labels read out their values, that
the program grid reads out its cells and headings, that pressing "Increment ALU"
through its accessible action changes the accumulator's text and tells of it, and that
with the narration line turned on from the View menu a micro step is told in words on
it, and the line tells of its new text.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

# Control (object name) -> (role, accessible name) as a screen reader should hear it.
EXPECTED = {
    "pb_US_TAB": ("push button", "Set Address Bus"),
    "pb_US_TDB": ("push button", "Set Data Bus"),
    "pb_RAM_FDB": ("push button", "Data Bus to RAM"),
    "pb_RAM_TDB": ("push button", "RAM to Data Bus"),
    "pb_INS_FDB": ("push button", "Data Bus to Command Register"),
    "pb_INS_TAB": ("push button", "Command Register to Address Bus"),
    "pb_MPC_FIN": ("push button", "Command Operation Code sets Micro Program Counter"),
    "pb_MPC_RST": ("push button", "Reset Micro Program Counter"),
    "pb_PC_TAB": ("push button", "Program Counter to Address Bus"),
    "pb_PC_INC": ("push button", "Increment Program Counter"),
    "pb_PC_INZ": ("push button", "Increment Program Counter if ALU=0"),
    "pb_PC_FIN": ("push button", "Command Operand to Program Counter"),
    "pb_ACC_RST": ("push button", "Reset ALU"),
    "pb_ACC_PLS": ("push button", "Add Data Bus to ALU"),
    "pb_ACC_MIN": ("push button", "Subtract Data Bus from ALU"),
    "pb_ACC_TDB": ("push button", "ALU to Data Bus"),
    "pb_ACC_INC": ("push button", "Increment ALU"),
    "pb_ACC_DEC": ("push button", "Decrement ALU"),
    "pb_ACC_FDB": ("push button", "Data Bus to ALU"),
    "pb_stopp": ("push button", "Stop"),
    "ed_AB": ("text", "Set Address Bus value"),
    "ed_DB": ("text", "Set Data Bus value"),
    "sg_RAM": ("table", "Program (RAM)"),
    "sg_DRAM": ("table", "Data (RAM)"),
    "sg_MPM": ("table", "Micro Program Memory"),
    "Panel1": ("frame", "Toolbar"),
    "BitBtn2": ("push button", "Show Control Unit"),
    "CheckBox1": ("check box", "Control Unit shown"),
    "bb_Options": ("push button", "Options"),
    "pb_New": ("push button", "New RAM"),
    "bb_LoadRAM": ("push button", "Open RAM"),
    "pb_saveram": ("push button", "Save RAM as Tobrin File"),
    "pb_saveram_mzl": ("push button", "Export RAM as Minzel File"),
    "pb_macro_step": ("push button", "One Macro Step"),
    "pb_macro_run": ("push button", "Run Macro Code"),
    "sb_speed": ("scroll bar", "Run Speed"),
    "pb_macro_pause": ("push button", "Pause Running"),
    "pb_macro_reset": ("push button", "Reset"),
    "bb_LOAD_MPM": ("push button", "Open Micro Program Memory"),
    "bb_SAVE_MPM": ("push button", "Save Micro Program"),
    "pb_microstep": ("push button", "One Micro Step"),
    "bb_Makro": ("push button", "Record Macro"),
    "se_address": ("spin button", "Address of the new Macro"),
    "ed_Name": ("text", "Name of the new Macro"),
    "lb_RAM_AD": ("label", "RAM Address"),
    "lb_RAM_D": ("label", "RAM Data"),
    "lb_AB": ("label", "Address Bus"),
    "lb_DB": ("label", "Data Bus"),
    "lb_INS_OP": ("label", "Instruction Register Operation"),
    "lb_INS_AD": ("label", "Instruction Register Address"),
    "lb_PC_CT": ("label", "Program Counter"),
    "lb_MPC_OP": ("label", "Micro Program Counter Operation"),
    "lb_MPC_MC": ("label", "Micro Program Counter Step"),
    "lb_MPC_Name": ("label", "Current Micro-Operation"),
    "lb_ACC_AC": ("label", "Accumulator"),
}
# Roles of controls a user works with: each must have a name and a description.
CONTROL_ROLES = {"push button", "spin button", "text", "check box", "scroll bar", "table"}
VALUE_LABELS = {name for name, (role, _) in EXPECTED.items() if role == "label"}
# Values that may be empty at start: the RAM data when the address bus is off the RAM.
MAY_BE_EMPTY = {"lb_RAM_D"}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def find_application(pid, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    frame = app.getChildAtIndex(0)
                    if frame is not None and frame.childCount > 0:
                        return app
            except Exception:  # the application is still coming up
                pass
        time.sleep(0.1)
    return None


def walk(node):
    """Every accessible below node; the cells of tables are left to the table checks."""
    yield node
    if node.getRoleName() == "table":
        return
    for child in node:
        if child is not None:
            yield from walk(child)


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def main():
    pid = int(sys.argv[1])
    app = find_application(pid, 12)
    if app is None:
        print(f"FAILED: no application with process id {pid} on the accessibility bus")
        return 1

    found = {}  # (role, name) -> the accessibles with them
    for node in walk(app):
        role, name = node.getRoleName(), node.name
        found.setdefault((role, name), []).append(node)
        if role in CONTROL_ROLES:
            check(name, f"a {role} without a name")
            check(node.description, f"{role} \"{name}\" has no description")
    named_controls = {key for key in found if key[0] in CONTROL_ROLES}
    expected = {}
    for control, key in EXPECTED.items():
        nodes = found.get(key, [])
        check(len(nodes) == 1,
              f"{control}: expected one {key[0]} named \"{key[1]}\", found {len(nodes)}")
        if nodes:
            expected[control] = nodes[0]
            check(nodes[0].description, f"{control} \"{key[1]}\" has no description")
    unexpected = named_controls - set(EXPECTED.values())
    check(not unexpected, f"controls not in the expected table: {sorted(unexpected)}")

    for control in VALUE_LABELS & expected.keys():
        text = text_of(expected[control])
        check(text is not None, f"{control} does not read out its text")
        if control not in MAY_BE_EMPTY:
            check(text, f"{control} reads out an empty value")

    if "sg_RAM" in expected:
        table = expected["sg_RAM"].queryTable()
        check(table.nRows == 1000, f"the program grid has {table.nRows} rows, not 1000")
        check(table.getAccessibleAt(0, 0).name == "000:",
              f"the program grid's first cell reads \"{table.getAccessibleAt(0, 0).name}\"")
        header = table.getColumnHeader(3)
        check(header is not None and header.name == "Assembler",
              "the program grid's fourth column is not read as \"Assembler\"")

    if "pb_ACC_INC" in expected and "lb_ACC_AC" in expected:
        check_increment(expected["pb_ACC_INC"], expected["lb_ACC_AC"])
    if {"BitBtn2", "pb_microstep"} <= expected.keys():
        check_narration(app, expected["BitBtn2"], expected["pb_microstep"])

    for failure in failures:
        print(f"FAILED: {failure}")
    if not failures:
        print(f"checked {len(EXPECTED)} controls and values, their names, descriptions "
              "and texts, the program grid, a value change and the narration of a micro "
              "step through the accessibility bus")
    return 1 if failures else 0


def check_increment(button, accumulator):
    """Presses the button through its action and waits for the accumulator's new text."""
    before = text_of(accumulator)
    heard = []
    loop = GLib.MainLoop()

    def on_event(event):
        if event.source == accumulator:
            heard.append((event.type, event.any_data))
            if str(event.type).startswith("object:text-changed:insert"):
                loop.quit()

    pyatspi.Registry.registerEventListener(
        on_event, "object:text-changed", "object:property-change:accessible-name")
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not check("Press" in names, f"\"Increment ALU\" offers no Press action, only {names}"):
        return
    action.doAction(names.index("Press"))
    GLib.timeout_add_seconds(8, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(
        on_event, "object:text-changed", "object:property-change:accessible-name")

    after = text_of(accumulator)
    check(after and after != before,
          f"the accumulator reads \"{after}\" after Increment ALU, as before (\"{before}\")")
    check(accumulator.name == "Accumulator",
          f"the accumulator's name became \"{accumulator.name}\"")
    inserted = [data for kind, data in heard if str(kind).startswith("object:text-changed:insert")]
    check(inserted, f"no text-changed event from the accumulator (heard: {heard})")
    check(not inserted or inserted[-1] == after,
          f"the accumulator's text-changed event told \"{inserted and inserted[-1]}\", "
          f"it reads \"{after}\"")


# What the narration line says after the first micro step of the standard micro code:
# the fetch puts the program counter on the address bus, the micro program counter moves
# on and the program view marks the instruction being fetched.
FIRST_MICRO_STEP = ("Program Counter to Address Bus: mpc 000 \u2192 001; "
                    "instruction mark none \u2192 000")


def press(node, what):
    """Runs the node's first action (Press, Toggle or Click), as a screen reader's user does."""
    try:
        action = node.queryAction()
    except NotImplementedError:
        return check(False, f"{what} offers no action")
    names = [action.getName(i) for i in range(action.nActions)]
    for name in ("Press", "Toggle", "Click"):
        if name in names:
            return action.doAction(names.index(name)) or True
    return check(False, f"{what} offers no Press action, only {names}")


def find_named(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def wait_until(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return condition()


def check_narration(app, show_control_unit, micro_step):
    """Turns the narration line on from View, makes one micro step and listens to the line."""
    toggle = find_named(app, "check menu item", "Narration Line") or \
        find_named(app, "menu item", "Narration Line")
    if not check(toggle is not None, "the View menu has no \"Narration Line\" entry"):
        return
    press(toggle, "View > Narration Line")
    line = wait_until(lambda: find_named(app, "label", "Narration"), 5)
    if not check(line is not None, "no label named \"Narration\" after View > Narration Line"):
        return
    check(line.getState().contains(pyatspi.STATE_SHOWING),
          "the narration line is not showing after View > Narration Line")
    before = text_of(line)

    # The micro step is a control of the control unit, which is shown first.
    press(show_control_unit, "Show Control Unit")
    wait_until(lambda: micro_step.getState().contains(pyatspi.STATE_SHOWING), 5)
    heard = []
    loop = GLib.MainLoop()

    def on_event(event):
        try:
            told = event.source.name == "Narration"
        except Exception:
            return
        if told:
            heard.append((str(event.type), event.any_data))
            if str(event.type).startswith("object:text-changed:insert"):
                loop.quit()

    kinds = ("object:text-changed", "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_event, *kinds)
    press(micro_step, "One Micro Step")
    GLib.timeout_add_seconds(8, loop.quit)  # the step blinks for a second first
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_event, *kinds)

    after = text_of(line) or ""
    print(f"narration after one micro step: \"{after}\"")
    check(after != before and after == FIRST_MICRO_STEP,
          f"the narration line reads \"{after}\" after a micro step, "
          f"not \"{FIRST_MICRO_STEP}\"")
    inserted = [data for kind, data in heard if kind.startswith("object:text-changed:insert")]
    check(inserted, f"no text-changed event from the narration line (heard: {heard})")
    check(not inserted or inserted[-1] == after,
          f"the narration line's event told \"{inserted and inserted[-1]}\", it reads \"{after}\"")


if __name__ == "__main__":
    sys.exit(main())
