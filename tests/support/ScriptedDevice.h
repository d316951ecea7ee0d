#pragma once

#include "platform/services/InstalledPackages.h"
#include "platform/services/Links.h"
#include "platform/services/StoreReview.h"

// Each of these stands in for the device's service for as long as it lives.

/// Opens every address, and remembers it.
struct ScriptedLinks : Links {
    QStringList opened;

private:
    bool TryOpen(const QString& address) override {
        opened.append(address);
        return true;
    }

    Service<Links>::Override inPlace{*this};
};

struct ScriptedPackages : InstalledPackages {
    QStringList names;

    QStringList PackageNames() const override { return names; }

private:
    Service<InstalledPackages>::Override inPlace{*this};
};

/// Answers when the test resolves `request` and `launch`.
struct ScriptedStoreReview : StoreReview {
    Future<Request> request;
    Future<ErrorCode> launch;
    int requestCount = 0;
    QByteArrayList launchedWith;

    Future<Request> RequestReviewFlow() override {
        ++requestCount;
        return request = {};
    }

    Future<ErrorCode> LaunchReviewFlow(const QByteArray& reviewInfo) override {
        launchedWith.append(reviewInfo);
        return launch = {};
    }

private:
    Service<StoreReview>::Override inPlace{*this};
};
