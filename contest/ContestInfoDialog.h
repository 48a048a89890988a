#ifndef CONTESTINFODIALOG_H
#define CONTESTINFODIALOG_H

#include "BaseWindow.h"
#include "IContestInfoView.h"
#include "WindowDrag.h"

#include <QDialog>
#include <boost/shared_ptr.hpp>

class Ui_ContestInfoDialogClass;

// The frameless rules dialog of a tournament: name, entry condition, chips,
// player limits, blind levels, prize rows and the pause note. It has no
// presenter: the tournament lobby hands it the record.
class ContestInfoDialog : public QDialog, public BaseWindow<ContestInfoDialog>, public IContestInfoView
{
    Q_OBJECT
public:
    explicit ContestInfoDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ContestInfoDialog() override;

    void ShowWindow(bool show) override;
    void InitializePresenter() override {}
    void SetContestInfo(ContestPtr contest) override;

    Ui_ContestInfoDialogClass *Form() const { return m_form; }

public slots:
    void OnCloseButtonClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui_ContestInfoDialogClass *m_form;
    WindowDrag m_drag;
};

boost::shared_ptr<ContestInfoDialog> CreateContestInfoDialog(QWidget *parent, Qt::WindowFlags flags);

#endif
