/*
 * Fills a frameless dialog of fixed size with a message and reports the answer by signal. One
 * dialog can serve many messages, so ShowInfo sets the icon, the text and the buttons anew at each
 * call. The close button shares the slot of Cancel and therefore answers false, even when only OK
 * is offered.
 */
#include "CommonInfoDialog.h"
#include "ui_CommonInfoDialog.h"

#include <QPixmap>

#include "FunctionTrace.h"
#include "ResourcePaths.h"
#include "ServerText.h"

CommonInfoDialog::CommonInfoDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::CommonInfoDialog)
{
    TRACE_FUNCTION("CommonInfoDialog::CommonInfoDialog");
    ui->setupUi(this);
    setFixedSize(344, 179);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // By default QLabel detects rich text, and markup inside a message would be rendered.
    ui->label_text->setTextFormat(Qt::PlainText);
    ui->pushButton_close->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(),
                                    GetCloseButtonClickImagePath(), QString());
    connect(ui->pushButton_close, SIGNAL(clicked()), this, SLOT(OnCancelClick()));
    connect(ui->pushButton_ok, SIGNAL(clicked()), this, SLOT(OnOKClick()));
    connect(ui->pushButton_cancel, SIGNAL(clicked()), this, SLOT(OnCancelClick()));
}

CommonInfoDialog::~CommonInfoDialog()
{
    delete ui;
}

void CommonInfoDialog::ShowInfo(int type, const QString &text, bool withCancel)
{
    TRACE_FUNCTION("CommonInfoDialog::ShowInfo");
    QString iconPath;
    switch (type) {
    case Information:
        iconPath = GetInfoIconImagePath();
        break;
    case Warning:
        iconPath = GetWarningIconImagePath();
        break;
    case Error:
        iconPath = GetErrorIconImagePath();
        break;
    default:
        break;
    }
    // A type outside the three known ones has no path; the empty pixmap then removes the icon of
    // an earlier message.
    ui->label_icon->setPixmap(iconPath.isEmpty() ? QPixmap() : QPixmap(iconPath));
    ui->label_text->setText(ServerText::Bounded(text, ServerText::LineLength));

    if (withCancel) {
        ui->pushButton_cancel->setVisible(true);
        ui->pushButton_ok->move(45, 140);
        ui->pushButton_cancel->move(185, 140);
    } else {
        ui->pushButton_cancel->setVisible(false);
        // OK is placed in both branches because an earlier call may have moved it.
        ui->pushButton_ok->move(116, 140);
    }

    // Modality only takes effect on a hidden window.
    if (windowModality() != Qt::WindowModal) {
        if (isVisible())
            hide();
        setWindowModality(Qt::WindowModal);
    }
    show();
}

void CommonInfoDialog::OnOKClick()
{
    TRACE_FUNCTION("CommonInfoDialog::OnOKClick");
    // Closing comes before the signal, so that a receiver can call ShowInfo again without its new
    // message being closed.
    close();
    emit SignalOKCancel(true);
}

void CommonInfoDialog::OnCancelClick()
{
    TRACE_FUNCTION("CommonInfoDialog::OnCancelClick");
    close();
    emit SignalOKCancel(false);
}
