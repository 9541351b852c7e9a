#include "memo.h"

#include "ui/guard.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace ui {

namespace {

// A little space between the frame and the text, as in the designs.
constexpr qreal kTextMargin = 2;

}  // namespace

TMemo::TMemo(QWidget* parent, Bounds b, const QString& text, const std::optional<FontLook>& font)
    : TControl(parent, b) {
    if (font) {
        widget_->setFont(make_font(*font));
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Text, font->colour);
        widget_->setPalette(palette);
    }
    widget_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    widget_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    widget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget_->setTabChangesFocus(true);
    widget_->document()->setDocumentMargin(kTextMargin);
    {
        const QSignalBlocker block(widget_);
        widget_->setPlainText(text);
    }
    known_text_ = qtext();
    QObject::connect(widget_, &QPlainTextEdit::textChanged, connections(), [this] { user_changed(); });
}

QString TMemo::qtext() const {
    // Block by block: the document's plain text would turn no-break
    // spaces into ordinary ones.
    QString text;
    for (QTextBlock block = widget_->document()->begin(); block.isValid(); block = block.next()) {
        if (block != widget_->document()->begin()) text += QLatin1Char('\n');
        text += block.text();
    }
    return text;
}

void TMemo::set_text(const QString& text) {
    if (qtext() == text) return;
    {
        const QSignalBlocker block(widget_);
        widget_->setPlainText(text);
    }
    known_text_ = qtext();
    if (OnChange) OnChange();
}

void TMemo::user_changed() {
    // Qt also reports changes of format only; those are no change of text.
    const QString now = qtext();
    if (now == known_text_) return;
    known_text_ = now;
    if (OnChange) guarded(OnChange, widget_->window());
}

qreal TMemo::line_width() const {
    // The box's own geometry, not the viewport's: a hidden window lays out
    // its viewport only when it is first shown.
    const qreal margin = widget_->document()->documentMargin();
    return qMax<qreal>(1, widget_->contentsRect().width() - 2 * margin);
}

QStringList TMemo::lines() const {
    QStringList shown;
    if (qtext().isEmpty()) return shown;  // an empty box has no lines
    const QTextDocument* document = widget_->document();
    const QTextOption option = document->defaultTextOption();
    const qreal width = line_width();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.isEmpty()) {
            shown << QString();
            continue;
        }
        QTextLayout layout(text, document->defaultFont());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            shown << text.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return shown;
}

}  // namespace ui
