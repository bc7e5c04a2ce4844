#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

class Dataset;

// Opens the dataset on rows read beforehand by a wider select of the same
// table (the month's rows of many employees at once), without reading the
// database: its select is prepared for its columns, not run. `columns` names
// each value of a row; a column of the select not named stays null. Edits
// and deletes write as on rows the dataset read itself; refresh() runs its
// select.
void openWithRows(Dataset &dataset, const QStringList &columns, const QList<QVariantList> &rows);
