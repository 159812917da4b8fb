#pragma once

#include <span>

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QKeyEvent;
class QPushButton;

namespace velmoran {

// Both windows were laid out in twips, 15 to a logical pixel. Qt scales logical pixels on
// high-DPI screens, so the windows keep their proportions there.
constexpr int kTwipsPerPixel = 15;
constexpr int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
constexpr QRect PxRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

enum class ControlKind { Frame, Label, AutoSizeLabel, TextBox, CheckBox, Button };

// One control of a window's design: where it sits (in twips, from the top-left corner of the
// window's client area, or of its frame) and the text it starts with. A window's rows come in
// tab order; controls are created in that order, which is also Qt's default focus chain.
// Texts are in English and translated in the window's context (mark them with
// QT_TRANSLATE_NOOP and the window's class name).
struct ControlRow {
    ControlKind kind;
    const char* name;
    const char* frame;  // the frame it sits in, or nullptr for the window itself
    const char* text;
    int left, top, width, height;
};

// The window itself: caption and client area in twips.
struct FormRow {
    const char* caption;
    int width, height;
};

// Gives the window its caption, fixed size, border buttons (close only), font and icon, and
// creates its controls from the rows.
void BuildForm(QWidget* window, const FormRow& form, std::span<const ControlRow> rows);

// The font the layout was drawn for: a small sans-serif in which every text fits.
QFont DialogFont();

// A control made by BuildForm, looked up by name; a missing one is a programming error.
template <class T>
T* Control(QWidget* window, const char* name)
{
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT_X(control, "Control", name);
    return control;
}

// Sets the text of an auto-size label and lets the label grow or shrink to fit it, within the
// width of the window.
void SetAutoSizeText(QWidget* label, const QString& text);

// Esc presses the window's cancel button, and only while that button is enabled. Returns
// whether the key was Esc (and so has been dealt with).
bool PressCancelButtonOnEscape(QKeyEvent* event, QPushButton* cancel);

}  // namespace velmoran
