#ifndef CONTESTLISTSPANEL_H
#define CONTESTLISTSPANEL_H

#include "Contest.h"
#include "SngFilter.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <functional>

class QAbstractButton;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

// The lobby's two tournament lists, scheduled (MTT) and sit-and-go (SNG):
// merging the lists the presenter hands over into their trees, the display
// buttons and filters, the row styles and the information panel. The lobby
// window owns it and lends it the widgets of its form.
class ContestListsPanel : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        QTreeWidget *contestTree = nullptr;
        QTreeWidget *sngTree = nullptr;
        QListWidget *contestInfo = nullptr;
        QAbstractButton *contestTab = nullptr;
        QAbstractButton *sngTab = nullptr;
        QAbstractButton *myContests = nullptr;
        QAbstractButton *openContests = nullptr;
        QAbstractButton *allContest = nullptr;
        QAbstractButton *sponsorContest = nullptr;
        QAbstractButton *regularContest = nullptr;
        QAbstractButton *qualifyContest = nullptr;
        QAbstractButton *regionalContest = nullptr;
        QAbstractButton *normalSng = nullptr;
        QAbstractButton *qualificationSng = nullptr;
        QAbstractButton *freeSng = nullptr;
        QAbstractButton *singleSng = nullptr;
        QAbstractButton *mttSng = nullptr;
        QAbstractButton *oneVsOneSng = nullptr;
    };

    // What the panel asks of the lobby presenter.
    struct Source
    {
        // The tournament from either list, else null.
        std::function<ContestPtr(int)> findContest;
        // The ids of the tournaments the player joined.
        std::function<QVector<int>()> myContestIds;
    };

    ContestListsPanel(const Widgets &widgets, const Source &source, QObject *parent = nullptr);

    // Sets the filter defaults (all types; normal single-table sit-and-goes)
    // and connects the buttons, trees and the information panel.
    void Initialize();

    int GetContestTypeFilter() const { return m_contestTypeFilter; }
    SngFilter GetSngFilter() const { return m_sngFilter; }

    void PopulateContestsView(ContestListPtr contests);
    void PopulateSngContestsView(ContestListPtr contests);
    void RefreshContestList();
    void RefreshSngList();
    // Acts only for the status column (3).
    void UpdateContestItemStyle(QTreeWidgetItem *item, int column);
    void ShowContestInfo(QTreeWidget *tree);

signals:
    // The satellite line asks for the qualifying sit-and-goes: the window
    // switches to the sit-and-go tab, which requests its list.
    void SignalSatelliteRequested();

public slots:
    void OnClickContestList();
    void OnClickSngContestList();
    void OnDbClickContestInfo(QListWidgetItem *item);
    void OnMyContestBtnClick();
    void OnContestFilterBtnClick();

    void OnAllContestBtnClick();
    void OnSponsorContestBtnClick();
    void OnRegularContestBtnClick();
    void OnQualifyContestBtnClick();
    void OnFreeCotestBtnClick();
    void OnRegionContestBtnClick();
    void OnNormalSngBtnClick();
    void OnQualifySngBtnClick();
    void OnFreeSngBtnClick();
    void OnAllSngBtnClick();
    void OnSingleSngBtnClick();
    void OnMttSngBtnClick();
    void On1v1SngBtnClick();
    void OnVirtueMoneySngBtnClick();

private:
    QVector<QAbstractButton *> ContestTypeButtons() const;
    QVector<QAbstractButton *> SngKindButtons() const;
    QVector<QAbstractButton *> SngTableTypeButtons() const;
    // The filter value after a click on button: its code when it is checked
    // (the others of its group unchecked), else 0.
    static int ChooseInGroup(QAbstractButton *button, const QVector<QAbstractButton *> &group, int code);
    void OnContestTypeClick(QAbstractButton *button, int code);
    void OnDisplayButtonClick();
    QVector<int> MyContestIds() const;
    ContestPtr FindContest(int contestId) const;

    Widgets m_widgets;
    Source m_source;
    // The scheduled list last merged, by id (the first of an id).
    QHash<int, ContestPtr> m_listedContests;
    int m_contestTypeFilter;
    SngFilter m_sngFilter;
};

#endif
