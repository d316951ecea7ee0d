/*
 * Writes each message to stderr, then hands it to the registered listeners in the order of their
 * creation. A listener registers the address of its own callback and takes it off the list when it
 * is destroyed.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <vector>

namespace Log {
namespace {

std::vector<const Listener::Callback*> listeners;

/// Messages quote files and strangers, whose control characters must not reach the terminal.
QString AsOneLine(QString text) {
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control)
            character = u' ';
    }
    return text;
}

void Write(Level level, const QString& message) {
    // The terminal gets the one-line text; listeners receive the message unchanged, line breaks
    // included.
    std::fprintf(stderr, "%s: %s\n", level == Level::error ? "error" : "info",
                 qUtf8Printable(AsOneLine(message)));
    // The loop runs over a copy, since a callback that creates a listener may make the list
    // reallocate.
    for (const Listener::Callback* listener : std::vector(listeners))
        (*listener)(level, message);
}

} // namespace

void Info(const QString& message) {
    Write(Level::information, message);
}

void Error(const QString& message) {
    Write(Level::error, message);
}

Listener::Listener(Callback callback) : callback(std::move(callback)) {
    listeners.push_back(&this->callback);
}

Listener::~Listener() {
    std::erase(listeners, &callback);
}

} // namespace Log
