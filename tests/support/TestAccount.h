#pragma once

#include "platform/services/LocalAccount.h"

#include <QTemporaryDir>

/// The account that launches sign in to for as long as this lives, in a temporary folder.
class TestAccount : private QTemporaryDir, public LocalAccount {
public:
    TestAccount() : LocalAccount(path()) {}

private:
    Service<GameServices>::Override signedIn{*this};
};
