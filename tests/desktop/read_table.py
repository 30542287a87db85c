#!/usr/bin/python3
"""Reads the game's window through the accessibility bus, the way a screen reader does.

  read_table.py snapshot   prints what the window shows: one line per card area
                           ("card<TAB>name<TAB>description"), the result line, the pot, the
                           action buttons, every control shown with its name, and the windows
                           and panels that are showing
  read_table.py listen S   prints the name and description changes announced during S seconds
"""
import sys

import pyatspi


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        # The application's name, as the game sets it.
        if app is not None and app.name == "Quillane":
            return app
    return None


def walk(node, depth=0):
    yield node
    if depth > 20:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def snapshot():
    app = game()
    if app is None:
        print("no-game")
        return
    for node in walk(app):
        role = node.getRole()
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        if role == pyatspi.ROLE_IMAGE:
            # The name is the area's and its cards: "Board: no cards".
            print(f"card\t{node.name.split(': ', 1)[0]}\t{node.description}")
        elif role == pyatspi.ROLE_LABEL and node.description == "Result of the hand":
            print(f"result\t{node.name}")
        elif role == pyatspi.ROLE_LABEL and node.description == "Pot":
            print(f"pot\t{node.name}")
        elif node.name == "Options" and role == pyatspi.ROLE_FRAME and showing:
            print("panel\tOptions")
        elif role in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW) and showing:
            print(f"window\t{node.name}")
        if role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_RADIO_BUTTON) and showing:
            print(f"control\t{node.getRoleName()}\t{node.name}")
        if role == pyatspi.ROLE_PUSH_BUTTON and node.name in ("Deal", "Check", "Call", "Raise", "Fold"):
            enabled = node.getState().contains(pyatspi.STATE_SENSITIVE)
            print(f"button\t{node.name}\t{'on' if enabled else 'off'}")


def listen(seconds):
    from gi.repository import GLib

    def heard(event):
        source = event.source
        try:
            name = source.name
            if source.getRole() == pyatspi.ROLE_IMAGE:
                name = name.split(': ', 1)[0]  # a card area: its name holds its cards too
            print(f"{event.type}\t{name}\t{source.description}", flush=True)
        except Exception:  # the object may be gone already
            pass

    for kind in ("object:property-change:accessible-name",
                 "object:property-change:accessible-description"):
        pyatspi.Registry.registerEventListener(heard, kind)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop())
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "listen":
        listen(float(sys.argv[2]) if len(sys.argv) > 2 else 30)
    else:
        snapshot()
