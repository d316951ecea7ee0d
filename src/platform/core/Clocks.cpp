#include "platform/core/Clocks.h"

#include <optional>

namespace WallClock {
namespace {

std::optional<QDateTime> readingAtGameStart;

QDateTime WithoutZone(const QDateTime& time) {
    return {time.date(), time.time(), Qt::UTC};
}

qint64 GameMilliseconds() {
    return qRound64(GameClock::Now() * 1000);
}

} // namespace

QDateTime Now() {
    return readingAtGameStart ? readingAtGameStart->addMSecs(GameMilliseconds())
                              : WithoutZone(QDateTime::currentDateTime());
}

void SetVirtual(const QDateTime& reading) {
    readingAtGameStart = WithoutZone(reading).addMSecs(-GameMilliseconds());
}

void SetReal() {
    readingAtGameStart.reset();
}

} // namespace WallClock
