#pragma once

#include "platform/scene/Delegates.h"
#include "platform/scene/Routine.h"

#include <QStringList>

class PulsaraSocialMedia;

/// The routines behind every request to the web service. At most one of `onAnswer` and `onFailed` runs,
/// in a later frame; either may be empty. A failure is not logged: the app is often without its service.
namespace ServiceRequests {

/// The client of this run.
PulsaraSocialMedia& Client();

/// Asks for `endpoint`, followed by the user id and `values`, each as one segment of the path.
Routine Get(QString endpoint, QStringList values, VoidDelegateString onAnswer, VoidDelegate onFailed = {});
/// A blank search asks for everything.
Routine GetPage(const QString& endpoint, const QString& search, int page, VoidDelegateString onAnswer,
                VoidDelegate onFailed);

Routine Post(QString endpoint, QString json, VoidDelegateString onAnswer, VoidDelegate onFailed = {});

} // namespace ServiceRequests
