// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection.h"

#include "catalogue.h"
#include "hrdform.h"
#include "sharedstate.h"

#include "model/numbertext.h"
#include "model/starfilter.h"

#include "platform/listbox.h"

#include <QLineEdit>

namespace uhrd {

double EditValue(const QLineEdit& edit) {
    return model::ParseReal(edit.text());
}

void Thrdform::R6C(QObject* Sender) {
    const model::StarFilter filter = chosenFilter();
    // Both limits are read before anything changes, so an overflow leaves all as it was.
    const double distanceLimit = EditValue(*E10);
    const double magnitudeLimit = EditValue(*E11);

    Listbox1->beginUpdate();
    Listbox1->clearLines();
    const model::CatalogueLines& lines = *StarLines;
    model::TStarRecord record;
    LineCursor = 0;
    while (LineCursor + model::LinesPerStar <= lines.size()) {
        // The name line becomes text only for a star that is listed.
        const qint32 nameLine = LineCursor;
        ReadStarRecord(record);
        if (model::IsListed(record, filter, distanceLimit, magnitudeLimit))
            Listbox1->add(lines.at(nameLine));
    }
    Listbox1->endUpdate();
    if (Listbox1->lineCount() > 0)
        Listbox1->setItemIndex(0);
    PB14P(Sender);
}

} // namespace uhrd
