#ifndef CONTESTLISTMODEL_H
#define CONTESTLISTMODEL_H

#include "LobbyRowsModel.h"

// The rows of the lobby's scheduled or sit-and-go list (ContestListRows) as
// the lobby shows them: a scheduled row in the application's font, italic for
// an open tournament the player joined and bold for a name that promises a
// prize, every cell in the row's colour; sit-and-go rows in the list's own
// font and colour.
class ContestListModel : public LobbyRowsModel
{
    Q_OBJECT
public:
    explicit ContestListModel(bool isSng, QObject *parent = nullptr);

    bool IsSng() const { return m_isSng; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    bool m_isSng;
};

#endif
