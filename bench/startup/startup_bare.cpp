// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up: a plain Qt window of the same
// place and size with 24 plain child widgets of the same kinds at the same
// places (10 labels, 5 line edits, a tool button beside each, 4 group boxes),
// ending after its first paint.
#include "bench/startup/first_paint.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QToolButton>
#include <QWidget>

namespace {

// Builds a window from a table of child widgets, shows it and runs the event loop until the first
// paint ends it. Create turns each row of the table into a widget owned by the window, and main
// then places it at the row's bounds.
enum class Kind { Label, LineEdit, ToolButton, GroupBox };

struct Child {
    Kind kind;
    QRect bounds;
    // UTF-8 text, or null for the tool buttons, which show an arrow instead.
    const char* text;
};

// Bounds are x, y, width and height within the window. Rows are created in this order, which also
// sets the default tab order and the stacking of the children.
const Child kChildren[] = {
    {Kind::Label, {0, 24, 57, 16}, "Pignon :"},
    {Kind::Label, {0, 88, 62, 16}, "Plateau :"},
    {Kind::Label, {0, 160, 46, 16}, "Roue :"},
    {Kind::Label, {0, 280, 168, 16}, "Fréquence de pédalage"},
    {Kind::Label, {0, 227, 119, 16}, "Développement :"},
    {Kind::Label, {56, 160, 73, 13}, "Diamètre : (mm)"},
    {Kind::Label, {56, 184, 97, 13}, "Circonférence : (mm)"},
    {Kind::Label, {176, 224, 55, 20}, "10.40 m"},
    {Kind::Label, {176, 344, 55, 20}, "37.42 km/h"},
    {Kind::Label, {0, 344, 61, 16}, "Vitesse :"},
    {Kind::ToolButton, {97, 21, 13, 21}, nullptr},
    {Kind::LineEdit, {72, 21, 25, 21}, "11"},
    {Kind::LineEdit, {72, 88, 25, 21}, "52"},
    {Kind::ToolButton, {97, 88, 13, 21}, nullptr},
    {Kind::GroupBox, {112, 0, 537, 57}, "Pignon"},
    {Kind::GroupBox, {112, 64, 537, 65}, "Plateau"},
    {Kind::LineEdit, {176, 152, 41, 21}, "700"},
    {Kind::ToolButton, {217, 152, 13, 21}, nullptr},
    {Kind::LineEdit, {176, 176, 41, 21}, "2 199"},
    {Kind::ToolButton, {217, 176, 13, 21}, nullptr},
    {Kind::GroupBox, {248, 136, 401, 73}, "Roue"},
    {Kind::LineEdit, {176, 280, 33, 21}, "60"},
    {Kind::ToolButton, {209, 280, 13, 21}, nullptr},
    {Kind::GroupBox, {248, 256, 401, 65}, "Fréquence de pédalage"},
};

QWidget* Create(const Child& child, QWidget* parent) {
    // A null pointer gives a null QString here, so the tool button rows need no special case.
    const QString text = QString::fromUtf8(child.text);
    switch (child.kind) {
    case Kind::Label:
        return new QLabel(text, parent);
    case Kind::LineEdit:
        return new QLineEdit(text, parent);
    case Kind::ToolButton: {
        auto* button = new QToolButton(parent);
        button->setArrowType(Qt::UpArrow);
        return button;
    }
    case Kind::GroupBox:
        return new QGroupBox(text, parent);
    }
    // Reached only by a value outside the enum. The caller uses the result unchecked, so a new
    // Kind needs its own case above.
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    // QApplication keeps a reference to this count, which must stay valid as long as the
    // application does. Capped at 1, it hides any command-line options from Qt.
    static int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Développements cyclistes"));
    window.setGeometry(65, 121, 661, 409);
    for (const Child& child : kChildren) {
        // The window is the parent and deletes the children with itself, so the returned pointer
        // need not be kept.
        Create(child, &window)->setGeometry(child.bounds);
    }
    // It needs the application to exist, since it installs itself as its event filter, and it
    // comes before show() so that the first paint cannot slip past.
    const QuitAfterFirstPaint quit(&window);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
