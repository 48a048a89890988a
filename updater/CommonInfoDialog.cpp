/*
 * Shows a message and blocks in a nested event loop until a button, or a scripted answer, ends it.
 * ShowInfo fills and lays out the form anew on each call, so one dialog can be shown again with
 * other content. The mouse handlers share the drag flag and anchor, because a frameless window has
 * no title bar to move it by.
 */
#include "CommonInfoDialog.h"

#include "VelmoorResources.h"
#include "ui_CommonInfoDialog.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

CommonInfoDialog::CommonInfoDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_ui(new Ui::CommonInfoDialog)
    , m_dragging(false)
{
    VelmoorResources::Init();
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(m_ui->pushButton_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->pushButton_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setWindowModality(Qt::WindowModal);
}

CommonInfoDialog::~CommonInfoDialog() = default;

int CommonInfoDialog::ShowInfo(int type, const QString &text, bool showCancel)
{
    static const char *const icons[] = {":/Velmoor/data/info.png", ":/Velmoor/data/warning.png",
                                        ":/Velmoor/data/error.png"};
    // A type outside 0 to 2 clears the icon, so none is left from an earlier call.
    m_ui->label_icon->setPixmap(type >= 0 && type <= 2 ? QPixmap(QString::fromLatin1(icons[type])) : QPixmap());
    m_ui->label_text->setText(text);
    if (showCancel) {
        m_ui->pushButton_cancel->show();
        m_ui->pushButton_ok->move(45, 140);
        m_ui->pushButton_cancel->move(185, 140);
    } else {
        m_ui->pushButton_cancel->hide();
        m_ui->pushButton_ok->move(116, 140);
    }

    const QByteArray answer = qgetenv(AutoAnswerVariable().constData());
    if (!answer.isEmpty()) {
        std::fprintf(stderr, "Velmoor message: %s\n", text.toUtf8().constData());
        std::fflush(stderr);
        QPushButton *button = answer == "cancel" ? m_ui->pushButton_cancel : m_ui->pushButton_ok;
        // Queued before exec, the click fires once the dialog's loop runs. Any value but "cancel"
        // presses OK.
        QTimer::singleShot(0, button, &QPushButton::click);
    }
    return exec();
}

void CommonInfoDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragAnchor = event->globalPos();
    }
    QDialog::mousePressEvent(event);
}

void CommonInfoDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CommonInfoDialog::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_dragging) {
        // Moves by the step since the last event: anchor (100, 100) and pointer (110, 105) shift
        // the window 10 right and 5 down. The anchor then follows, or that step would count again.
        move(pos() + (event->globalPos() - m_dragAnchor));
        m_dragAnchor = event->globalPos();
    }
    QDialog::mouseMoveEvent(event);
}
