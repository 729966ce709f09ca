#include "selection.h"

#include "hrdform.h"
#include "numbertext.h"
#include "sharedstate.h"

#include "platform/listbox.h"

#include <QRadioButton>

namespace uhrd {

bool IsListed(const TStarRecord& record, StarFilter filter, double distanceLimit,
              double magnitudeLimit) {
    if (!(record.Distance >= 0))
        return false;
    switch (filter) {
    case StarFilter::All:
        return true;
    case StarFilter::Distance:
        return record.Distance < distanceLimit;
    case StarFilter::Brightness:
        return record.VisMag < magnitudeLimit;
    case StarFilter::North:
        return record.Dec >= 0;
    case StarFilter::South:
        return record.Dec <= 0;
    }
    return false;
}

void Thrdform::R6C(QObject* Sender) {
    // A later button wins; "alle Sterne" itself is not read.
    StarFilter filter = StarFilter::All;
    if (R4->isChecked())
        filter = StarFilter::Distance;
    if (R3->isChecked())
        filter = StarFilter::Brightness;
    if (R2->isChecked())
        filter = StarFilter::North;
    if (R1->isChecked())
        filter = StarFilter::South;
    // Both limits are read before anything changes, so an overflow leaves all as it was.
    const double distanceLimit = EditValue(*E10);
    const double magnitudeLimit = EditValue(*E11);

    Listbox1->beginUpdate();
    Listbox1->clearLines();
    const QStringList& lines = *StarLines;
    TStarRecord record;
    LineCursor = 0;
    while (LineCursor + 9 <= lines.size()) {
        const QString& name = lines.at(LineCursor);
        ReadStarRecord(record);
        if (IsListed(record, filter, distanceLimit, magnitudeLimit))
            Listbox1->add(name);
    }
    Listbox1->endUpdate();
    if (Listbox1->lineCount() > 0)
        Listbox1->setItemIndex(0);
    PB14P(Sender);
}

} // namespace uhrd
