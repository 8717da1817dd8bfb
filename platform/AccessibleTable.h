#pragma once
// A table that a dialog paints itself (no widget of its own), told to screen
// readers as a table of cells under column headers: each cell with its text,
// whether it is selected or can be picked, and a description. The layer
// only names them; access/TableAccessible.cpp tells them.

#include "platform/ControlId.h"
#include "platform/Geometry.h"

#include <QString>

#include <vector>

struct AccessibleCell {
    QString text;
    QString description;
    bool selected = false;
    bool available = true;
    TRect rect;   // in the dialog's client coordinates
};

class AccessibleTableSource {
public:
    virtual ~AccessibleTableSource() = default;
    virtual QString tableName() const = 0;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString columnHeader(int column) const = 0;
    virtual AccessibleCell cellAt(int row, int column) const = 0;
    virtual TRect tableRect() const = 0;
    // The control of the dialog that takes the keyboard focus for the
    // table: told as the table itself, its selected cell focused while it
    // has the focus.
    virtual ControlId focusArea() const = 0;
};

// A window that paints such tables names them through this interface. A
// widget that has it is told as a dialog of its controls; each table is
// told in the place of the control that takes its focus.
class AccessibleTableOwner {
public:
    virtual const std::vector<const AccessibleTableSource*>& accessibleTables() const = 0;

protected:
    ~AccessibleTableOwner() = default;
};

class QWidget;

// Tells screen readers that the selected cell of the table a focused area
// stands for is the focus (after the selection moved, or on entering it),
// after the cells that came into view or went out of it.
void tellFocusedCell(QWidget* area);
// Tells only the cells that came into view or went out of it (on leaving it).
void tellCellsInView(QWidget* area);
// A control that only decorates (a line, an empty frame) is left out of
// what screen readers are told.
void markAsDecoration(QWidget* widget);
bool isDecoration(const QWidget* widget);
