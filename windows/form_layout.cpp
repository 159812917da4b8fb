#include "form_layout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcutEvent>

#include "program_info.h"

namespace velmoran {

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/velmoran/velmoran-%1.png").arg(size), QSize(size, size));
    return icon;
}

QFont DialogFont() { return QFont(QStringLiteral("Liberation Sans"), 8); }

namespace {
constexpr qreal kSmallestPointSize = 5;
}  // namespace

void SetAutoSizeText(QWidget* label, const QString& text)
{
    auto* l = qobject_cast<QLabel*>(label);
    Q_ASSERT(l);
    l->setText(text);
    l->setFont(QFont());  // back to the window's font, in case an earlier text was too long
    l->adjustSize();

    // The windows do not grow. A text too long for the room right of the label (billions of
    // losses, with thousands of dice a side) is drawn a little smaller rather than cut off.
    const int room = l->parentWidget()->width() - l->x();
    QFont smaller = l->font();
    while (l->width() > room && smaller.pointSizeF() > kSmallestPointSize) {
        smaller.setPointSizeF(smaller.pointSizeF() - 0.5);
        l->setFont(smaller);
        l->adjustSize();
    }
}

namespace {

// A captioned frame: an etched border whose top edge runs through the middle of the caption,
// with the controls placed inside measured from the frame's own top-left corner.
class CaptionedFrame final : public QWidget {
public:
    CaptionedFrame(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption)
    {
        setAccessibleName(caption);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QRect border = rect().adjusted(0, metrics.height() / 2, -2, -2);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(border);
        painter.setPen(QColor(255, 255, 255));
        painter.drawRect(border.translated(1, 1));

        const QRect captionRect(Px(90), 0, metrics.horizontalAdvance(caption_) + Px(60), metrics.height());
        painter.fillRect(captionRect, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(captionRect, Qt::AlignCenter, caption_);
    }

private:
    QString caption_;
};

// A button or check box whose access key presses it at once. Qt's own access key animates the
// press and clicks only a tenth of a second later, so a key typed just after it (Enter on
// Start) would be handled first and read the check box before it had changed.
template <class Button>
class ImmediateAccessKeyButton final : public Button {
public:
    using Button::Button;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            // The only shortcut a button registers for itself is its access key. Like Qt's own,
            // it takes the focus to a check box.
            if (this->isCheckable() && (this->focusPolicy() & Qt::ClickFocus))
                this->setFocus(Qt::ShortcutFocusReason);
            this->click();
            return true;
        }
        return Button::event(event);
    }
};

QWidget* MakeControl(ControlKind kind, const QString& text, QWidget* parent)
{
    switch (kind) {
    case ControlKind::Frame:
        return new CaptionedFrame(text, parent);
    case ControlKind::Label:
    case ControlKind::AutoSizeLabel:
        return new QLabel(text, parent);
    case ControlKind::TextBox:
        return new QLineEdit(text, parent);
    case ControlKind::CheckBox:
        return new ImmediateAccessKeyButton<QCheckBox>(text, parent);
    case ControlKind::Button:
        return new ImmediateAccessKeyButton<QPushButton>(text, parent);
    }
    Q_UNREACHABLE();
}

}  // namespace

void BuildForm(QWidget* window, const FormRow& form, std::span<const ControlRow> rows)
{
    // A fixed single border: a title and a close button, nothing to minimise, maximise or resize.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    // The rows' texts are translated in the window's own context, as its tr() would.
    const char* context = window->metaObject()->className();
    const auto translated = [context](const char* text) { return QCoreApplication::translate(context, text); };
    window->setWindowTitle(translated(form.caption));
    window->setWindowIcon(ProgramIcon());
    window->setFont(DialogFont());
    window->setFixedSize(Px(form.width), Px(form.height));

    for (const ControlRow& row : rows) {
        QWidget* parent = row.frame ? Control<QWidget>(window, row.frame) : window;
        QWidget* control = MakeControl(row.kind, translated(row.text), parent);
        control->setObjectName(QString::fromLatin1(row.name));
        control->setGeometry(PxRect(row.left, row.top, row.width, row.height));
        if (row.kind == ControlKind::AutoSizeLabel)
            control->adjustSize();
    }
}

bool PressCancelButtonOnEscape(QKeyEvent* event, QPushButton* cancel)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return false;
    event->accept();
    if (cancel->isEnabled())
        cancel->click();
    return true;
}

}  // namespace velmoran
