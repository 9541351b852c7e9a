#pragma once
// For the windows' tests: the entries a combo box or a list box shows, and
// those of a list of the field catalogue, to compare.

#include "content/fields.h"

#include <QString>
#include <QStringList>

namespace content::testing {

template <class ListControl>
QStringList shown_entries(const ListControl& control) {
    QStringList entries;
    for (int position = 0; position < control.item_count(); ++position) entries << control.item(position);
    return entries;
}

inline QStringList catalogue_entries(fields::ListId id, Edition edition = Edition::Full) {
    QStringList entries;
    for (const char* entry : fields::list(fields::in_edition(id, edition)).entries) entries << QString::fromUtf8(entry);
    return entries;
}

}  // namespace content::testing
