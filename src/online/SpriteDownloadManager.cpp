/*
 * Hands out image bytes by address from a map in memory. SetImage answers from the map within the
 * call, or starts DownloadAndSetImage, which stores the body before it calls back.
 */
#include "online/SpriteDownloadManager.h"

#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"

void SpriteDownloadManager::OnCreate() {
    SetTicking(false);
    if (!instance)
        instance = this;
}

void SpriteDownloadManager::SetImage(const QString& xUrl, const VoidDelegateByte& xVoidDelegateByte) {
    if (const auto found = imageData.find(xUrl); found != imageData.end())
        xVoidDelegateByte(found->second);
    else
        StartRoutine(DownloadAndSetImage(xUrl, xVoidDelegateByte));
}

// Both parameters are values because the routine outlives the call that started it.
Routine SpriteDownloadManager::DownloadAndSetImage(QString xUrl, VoidDelegateByte xVoidDelegateByte) {
    const WebRequest request = WebRequest::Get(xUrl);
    const WebResponse response = co_await request.Response();
    if (!response.succeeded) {
        Log::Error("Error downloading image: " + response.error);
        co_return;
    }
    // Two downloads of one address may overlap: the map keeps the first body, and each caller
    // still gets its own.
    imageData.try_emplace(xUrl, response.body);
    xVoidDelegateByte(response.body);
}
