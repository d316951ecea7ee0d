/*
 * Reaches the editor by name, so it must have a `text` property and a `selectAll` method.
 */
#include "platform/ui/TextField.h"

QString TextField::Text() const {
    return editor->property("text").toString();
}

void TextField::SetText(const QString& text) {
    editor->setProperty("text", text);
}

void TextField::Focus() {
    editor->forceActiveFocus();
    QMetaObject::invokeMethod(editor, "selectAll");
}

void TextField::Ask(const QString& hint, const QString& proposal) {
    placeholder->SetText(hint);
    SetText(proposal);
    // Comes last, because it selects the text that stands there by then.
    Focus();
}
