#pragma once
// Control objects: thin wrappers, bound by identifier, around the widgets a
// dialog built from its template.

#include "platform/ControlId.h"
#include "platform/Window.h"

#include <QStringList>

#include <vector>

class QButtonGroup;
class TControl;

// What a control tells its owner.
enum class Notification { Command, SelChange, EditChange };

// The window that holds controls. A control joins its owner as it is built,
// so that the owner binds it once its window exists, and reports to it.
class ControlOwner : public TWindow {
public:
    virtual void dispatchNotification(Notification notification, ControlId id) = 0;

protected:
    const std::vector<TControl*>& controls() const { return controls_; }

private:
    friend class TControl;
    std::vector<TControl*> controls_;
};

class TControl : public TWindow {
public:
    TControl(ControlOwner& owner, ControlId id);
    ControlId id() const { return id_; }
    ControlOwner& owner() const { return owner_; }
    // Called when the owner's window exists and the widget is bound.
    virtual void bind(QWidget* widget);

private:
    ControlOwner& owner_;
    ControlId id_;
};

// A static text. One the template leaves empty is a readout: screen readers
// hear its text first, then what it is ("10, days between").
class TStatic : public TControl {
public:
    using TControl::TControl;
    void bind(QWidget* widget) override;
    // A text aligned to its start (not centred) longer than its box widens
    // it, as far as the dialog's right edge (its left edge, mirrored),
    // rather than lose its end.
    void setWindowText(const QString& text);
    // A fixed text and the name screen readers hear for it ("F", "Friday").
    void setText(const QString& text, const QString& spokenName);
    // Pixels across the text in the control's font (GetTextExtentPoint).
    int textExtent(const QString& text) const;
    // What screen readers say of it instead, until the text is set again.
    void setSpokenText(const QString& spoken);
    const QString& purpose() const { return purpose_; }

private:
    QString purpose_;   // what a readout shows; empty for a fixed text
};

class TButton : public TControl {
public:
    using TControl::TControl;
    // The click a press of the button sends its owner.
    void sendClick();
};

// Exclusive within the group the template gives it (WS_GROUP).
class TRadioButton : public TControl {
public:
    using TControl::TControl;
    bool isChecked() const;       // BM_GETCHECK
    void setChecked(bool check);  // BM_SETCHECK
};

class TComboBox : public TControl {
public:
    using TControl::TControl;
    // What screen readers say of each entry, in the order of the entries,
    // where the shown text is short ("December" for "Dec").
    void setSpokenTexts(const QStringList& spoken);
    // CB_RESETCONTENT, then CB_ADDSTRING of each text: the same list and the
    // same (absent) selection, but the entries it already has are kept.
    void resetStrings(const QStringList& texts);
    int count() const;
    int selIndex() const;                      // CB_GETCURSEL: -1 for none
    // CB_SETCURSEL: -1, or an index past the end, leaves no selection.
    // Reports nothing to the owner.
    void setSelIndex(int index);
    void closeDropDown();                      // CB_SHOWDROPDOWN with FALSE
    bool isDropDownShown() const;
    // Whether the closed list would show all of the text's ink in its field,
    // a pixel in from each side, as the style writes an entry.
    bool showsWhole(const QString& text) const;
};

// What an edit takes. A digit is one of 0-9 or of the ten digits the user's
// time locale writes numbers in (Arabic-Indic in ar_EG). A typed character
// refused goes in first, the change is reported, and it is put back.
enum class EditFilter {
    // Pasted text is let in; leaving the edit with a non-digit in it brings
    // the focus back and says "Invalid character in input".
    typedDigits,
    // Digits however they come: pasted or dropped text with anything else in
    // it is refused whole, before it goes in; every refusal beeps.
    digitsOnly,
};

class TEdit : public TControl {
public:
    // textLength counts the terminating zero: textLength - 1 characters fit.
    TEdit(ControlOwner& owner, ControlId id, int textLength, EditFilter filter)
        : TControl(owner, id), textLength_(textLength), filter_(filter) {}
    void bind(QWidget* widget) override;
    // A text written over one that is wholly selected stays selected, and no
    // change of the selection is told: Qt's line edit drops the selection,
    // which a screen reader hears as "Text unselected".
    void setWindowText(const QString& text);
    void setSelection(int start, int end);     // EM_SETSEL; end -1 or past the text: to its end
    // The same, untold to screen readers: for a selection the program makes
    // beside an answer that it announces, which the listener needs first.
    void setSelectionUntold(int start, int end);
    void postSelectAll();                      // EM_SETSEL posted: done once the event loop runs again

private:
    int textLength_;
    EditFilter filter_;
};
