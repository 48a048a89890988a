#ifndef COMMONINFODIALOG_H
#define COMMONINFODIALOG_H

#include <QDialog>
#include <QPoint>
#include <memory>

namespace Ui
{
class CommonInfoDialog;
}

// The updater's own message dialog: a frameless modal box with an icon for
// the kind of message, the text, OK and an optional Cancel.
class CommonInfoDialog : public QDialog
{
    Q_OBJECT
public:
    enum Type { Info = 0, Warning = 1, Error = 2 };

    explicit CommonInfoDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CommonInfoDialog() override;

    // Runs the dialog modally; QDialog::Accepted for OK, QDialog::Rejected
    // for Cancel or Escape.
    virtual int ShowInfo(int type, const QString &text, bool showCancel);

    // When set (to "ok" or "cancel"), every dialog answers itself at once
    // and echoes its text to the error output; for runs without a user.
    static QByteArray AutoAnswerVariable() { return "VELMOOR_AUTO_ANSWER"; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<Ui::CommonInfoDialog> m_ui;
    QPoint m_dragAnchor;
    bool m_dragging;
};

#endif
