#pragma once
// The edit line of edit boxes and combo boxes: one line of any length.
//
// - A line break never enters it: a paste or a drop keeps its text up to
//   the first line break, and a text set by code is cut there too.
// - Nothing cuts it at a length of its own (Qt's edit line stops at
//   32 767 characters).
// - An optional limit applies to what the user types, pastes or drops,
//   never to a text set by code or chosen from a list: with a limit of 15
//   a 19-character entry shows whole, and the user can shorten it but not
//   make it longer. An insertion that would pass the limit keeps what
//   fits; one of which nothing fits is refused.

#include <QLineEdit>
#include <QString>

namespace ui {

class LineEditWidget : public QLineEdit {
public:
    explicit LineEditWidget(QWidget* parent = nullptr);

    // Characters the user may type; 0 for no limit.
    void set_typing_limit(int characters) { typing_limit_ = characters; }
    int typing_limit() const noexcept { return typing_limit_; }

    // Sets the text as code does, whatever the user is doing meanwhile.
    void set_text_from_code(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    class Rule;

    QString admitted(const QString& before, const QString& after, int& cursor) const;

    QString shown_;  // the text before the change that is being checked
    int typing_limit_ = 0;
    int user_edits_ = 0;  // depth of the user's input events being handled
};

}  // namespace ui
