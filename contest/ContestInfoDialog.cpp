/*
 * Fills and shows a frameless dialog for one tournament record. The constructor builds the form
 * and wires both close buttons to one slot; SetContestInfo then copies the record into labels,
 * blind levels and prize rows, and picks either the web page or a wider prize list. It may be
 * called again with another record, since both lists are emptied before they are filled.
 */
#include "ContestInfoDialog.h"

#include "FunctionTrace.h"
#include "LinkOpener.h"
#include "ResourcePaths.h"
#include "TextFit.h"
#include "WebPageUrls.h"
#include "WindowFactory.h"
#include "ui_ContestInfoDialog.h"

#include <QMouseEvent>
#include <QTreeWidgetItem>
#include <QUrl>

// The flags passed in hold only until the body puts the dialog's own in their place.
ContestInfoDialog::ContestInfoDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_form(new Ui_ContestInfoDialogClass)
{
    TRACE_FUNCTION("ContestInfoDialog");
    m_form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The server's texts are shown as they are, never as markup.
    m_form->label_contest_name->setTextFormat(Qt::PlainText);
    m_form->label_fee->setTextFormat(Qt::PlainText);
    TextFit::FitLabels(this);
    TextFit::FitColumns(m_form->betlist);
    TextFit::FitColumns(m_form->prizelist);
    m_form->btn_close->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(),
                                 GetCloseButtonClickImagePath(), QString());
    connect(m_form->btn_close, &QPushButton::clicked, this, &ContestInfoDialog::OnCloseButtonClick);
    connect(m_form->pushButton_close, &QPushButton::clicked, this, &ContestInfoDialog::OnCloseButtonClick);
}

ContestInfoDialog::~ContestInfoDialog()
{
    TRACE_FUNCTION("~ContestInfoDialog");
    // The form only points at the widgets; they are children of the dialog and go later, with
    // QWidget's destructor.
    delete m_form;
}

void ContestInfoDialog::ShowWindow(bool show)
{
    TRACE_FUNCTION("ContestInfoDialog::ShowWindow");
    setVisible(show);
}

void ContestInfoDialog::SetContestInfo(ContestPtr contest)
{
    TRACE_FUNCTION("ContestInfoDialog::SetContestInfo");
    // An empty record leaves what is shown untouched.
    if (!contest)
        return;
    TextFit::FitLabel(m_form->label_contest_name, contest->GetContestName());
    TextFit::FitLabel(m_form->label_fee, contest->GetJoinPrerequisite());
    TextFit::FitLabel(m_form->label_contest_capacity, QString::number(contest->GetCapacity()));
    TextFit::FitLabel(m_form->label_contest_minimum, QString::number(contest->GetMinCapacity()));
    TextFit::FitLabel(m_form->lable_initial_chip, QString::number(contest->GetInitialChip()));
    TextFit::FitLabel(m_form->label_table_capacity, QString::number(contest->GetSeatsPerTable()));

    // clear() deletes the old rows. The new ones get the tree as parent and so belong to it;
    // nothing here has to free them.
    m_form->betlist->clear();
    if (const ContestBetListPtr levels = contest->GetBetList()) {
        for (const ContestBet &level : *levels) {
            QTreeWidgetItem *row = new QTreeWidgetItem(m_form->betlist);
            row->setText(0, QString::number(level.GetBetLevel()));
            // The level is kept as a number beside its text, so a reader of the row need not parse
            // it.
            row->setData(0, Qt::UserRole, level.GetBetLevel());
            row->setText(1, QString::number(level.GetSmallBlind()) + QLatin1Char('/') + QString::number(level.GetBigBlind()));
            row->setText(2, QString::number(level.GetAnte()));
            row->setText(3, QString::number(level.GetBetDuration()));
        }
    }
    TextFit::FitColumns(m_form->betlist);

    QWebView *page = m_form->webView_contest;
    if (contest->GetImageInTable().isEmpty()) {
        // The prize list takes the page's place, grown by the distance it moves.
        QTreeWidget *prizes = m_form->prizelist;
        // With the page at x 20 and the list at x 320, 260 wide, the shift is 300: the list moves
        // to 20 and grows to 560, its right edge still at 580. On a second such call both share
        // one x, the shift is 0 and the width stays.
        const int shift = prizes->x() - page->x();
        prizes->setGeometry(page->x(), page->y(), prizes->width() + shift, prizes->height());
        page->hide();
    } else {
        page->show();
        LinkOpener::Instance().Attach(page);
        // The image name only decides whether a page is shown; the address is built from the
        // tournament's id.
        page->load(QUrl(WebPageUrls::ContestInfoUrl() + QString::number(contest->GetContestId())));
    }

    m_form->prizelist->clear();
    if (const ContestPrizeListPtr prizes = contest->GetPrizeList()) {
        for (const ContestPrize &prize : *prizes) {
            QTreeWidgetItem *row = new QTreeWidgetItem(m_form->prizelist);
            // A prize for places 1 to 1 reads "1", one for places 4 to 6 reads "4 - 6".
            const QString place = prize.GetFirstPlace() == prize.GetLastPlace()
                ? QString::number(prize.GetFirstPlace())
                : QString::number(prize.GetFirstPlace()) + QStringLiteral(" - ") + QString::number(prize.GetLastPlace());
            row->setText(0, place);
            row->setText(1, QString::number(prize.GetPercentage()) + QLatin1Char('%'));
        }
    }
    TextFit::FitColumns(m_form->prizelist);
}

void ContestInfoDialog::OnCloseButtonClick()
{
    TRACE_FUNCTION("ContestInfoDialog::OnCloseButtonClick");
    close();
}

// Without a frame there is no title bar to drag by, so the three mouse handlers feed one m_drag,
// which sees the whole gesture from press to release.
void ContestInfoDialog::mousePressEvent(QMouseEvent *event)
{
    m_drag.Press(event);
}

void ContestInfoDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release(event);
}

void ContestInfoDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
}

boost::shared_ptr<ContestInfoDialog> CreateContestInfoDialog(QWidget *parent, Qt::WindowFlags flags)
{
    return CreateWindow<ContestInfoDialog>(parent, flags);
}
