/*
 * Filters and cuts the name before the pattern wraps it, so the limit doesn't count the pattern.
 */
#include "shell/language/NameLabel.h"

#include "shell/language/UnicodeReplacer.h"

void NameLabel::SetName(const QString& name, qsizetype limit, const QString& pattern) {
    SetText(name.isEmpty() ? QString() : pattern.arg(UnicodeReplacer::Replace(name, limit)));
}
