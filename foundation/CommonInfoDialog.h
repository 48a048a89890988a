#ifndef COMMONINFODIALOG_H
#define COMMONINFODIALOG_H

#include <QDialog>

namespace Ui {
class CommonInfoDialog;
}

// The client's message box: an information, warning or error icon, a text,
// OK and an optional Cancel. ShowInfo returns at once; the answer arrives
// through SignalOKCancel.
class CommonInfoDialog : public QDialog
{
    Q_OBJECT
public:
    enum InfoType { Information = 0, Warning = 1, Error = 2 };

    explicit CommonInfoDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CommonInfoDialog() override;

    // The text is shown as plain text: it often comes from the server.
    virtual void ShowInfo(int type, const QString &text, bool withCancel);

signals:
    void SignalOKCancel(bool ok);

private slots:
    void OnOKClick();
    void OnCancelClick();

private:
    Ui::CommonInfoDialog *ui;
};

#endif
