#include "engine/AudioRenderer.h"

#include "platform/audio/Sample.h"
#include "platform/core/Background.h"
#include "platform/core/Log.h"
#include "platform/device/Culture.h"
#include "platform/storage/Files.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

/// Above that of the drums, so that playing along never takes the playback's stream.
constexpr int playbackPriority = 2;
/// About a third of a second: what a kill can lose beyond what the writer has not yet written.
constexpr qsizetype chunkBytes = 64 * 1024;

qint16 ToSixteenBits(float value) {
    return std::isfinite(value) ? static_cast<qint16>(std::clamp(value * 32767, -32768.0f, 32767.0f))
                                : qint16(0);
}

/// The 44 bytes that stand before `dataSize` bytes of samples.
QByteArray AddHeader(qint64 dataSize) {
    constexpr quint16 pcm = 1;
    constexpr quint32 formatSize = 16;
    constexpr quint16 blockAlign = AudioRenderer::blockAlign;
    const auto size = static_cast<quint32>(std::min(dataSize, AudioRenderer::mostDataBytes));

    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(AudioRenderer::HEADER_SIZE - 8 + size);
    out.writeRawData("WAVEfmt ", 8);
    out << formatSize << pcm << quint16(AudioRenderer::channels) << quint32(AudioRenderer::SAMPLE_RATE)
        << quint32(AudioRenderer::SAMPLE_RATE * blockAlign) << blockAlign
        << quint16(AudioRenderer::BITS_PER_SAMPLE);
    out.writeRawData("data", 4);
    out << size;
    return header;
}

/// A path without its ".wav"; the writer adds "-2" and so on where that is taken.
QString FileStem(const QDateTime& time) {
    return Files::DataFolder() + '/' + Culture::DateTime(time, "yyyyddMMHHmm");
}

/// Gives a draft that a killed run left behind the header of its whole frames and its name by the time
/// of its last write. A draft without a single frame is removed.
void SaveLeftDraft() {
    // In the wall clock's reckoning: the local time, labelled UTC.
    const auto stemOf = [](const QDateTime& local) {
        return FileStem(QDateTime(local.date(), local.time(), Qt::UTC));
    };
    const CaptureWriter::Recovery recovery =
        CaptureWriter::Recover(AudioRenderer::DraftPath(), AudioRenderer::blockAlign,
                               AudioRenderer::mostDataBytes, AddHeader, stemOf);
    switch (recovery.kind) {
    case CaptureWriter::Recovery::Kind::none:
        break;
    case CaptureWriter::Recovery::Kind::saved:
        Log::Info("Saved the capture that an earlier run left unfinished as " + recovery.outcome);
        break;
    case CaptureWriter::Recovery::Kind::removed:
        Log::Info("Removed the unusable capture that an earlier run left unfinished");
        break;
    case CaptureWriter::Recovery::Kind::failed:
        Log::Error(recovery.outcome);
        break;
    }
}

} // namespace

QString AudioRenderer::DraftPath() {
    return Files::DataFolder() + "/capture.wav.draft";
}

void AudioRenderer::OnCreate() {
    SaveLeftDraft();
}

void AudioRenderer::OnDestroy() {
    // What is not saved stays in the draft, for the next start.
    DrainTap();
    if (capturedBytes > 0)
        HandOver();
    writer.reset();
}

void AudioRenderer::OnFrame() {
    DrainTap();
    if (full && rendering)
        emit filled();
    // A save says its own failure.
    if (!writer || saving)
        return;
    const QString refusal = writer->WriteFailure();
    if (refusal.isEmpty()) {
        refusalTold = false;
    } else if (!std::exchange(refusalTold, true)) {
        Log::Error(refusal);
        emit saved(false);
    }
}

void AudioRenderer::SetRendering(bool value) {
    // What is still queued belongs to the capture that ends, never to the one that begins.
    DrainTap();
    rendering = value;
    SoundPool::instance->SetTapOpen(value);
}

void AudioRenderer::DrainTap() {
    SoundPool::instance->DrainTap([this](std::span<const float> block) {
        if (rendering)
            Write(block);
    });
}

void AudioRenderer::Write(std::span<const float> audioData) {
    const auto size = static_cast<qint64>(audioData.size_bytes() / 2);
    if (capturedBytes + size > dataLimit || HeldBytes() + size > heldLimit) {
        full = true;
        return;
    }
    if (outputStream.capacity() < chunkBytes)
        outputStream.reserve(chunkBytes);
    for (const float value : audioData) {
        const qint16 stored = qToLittleEndian(ToSixteenBits(value));
        outputStream.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
    capturedBytes += size;
    if (outputStream.size() >= chunkBytes)
        HandOver();
}

void AudioRenderer::HandOver() {
    if (!writer)
        writer = std::make_unique<CaptureWriter>(DraftPath(), AddHeader(0));
    if (!outputStream.isEmpty())
        writer->Append(std::exchange(outputStream, {}));
}

void AudioRenderer::Clear() {
    StopRoutine(savingRoutine);
    saving = false;
    outputStream.clear();
    capturedBytes = 0;
    full = false;
    refusalTold = false;
    if (const std::unique_ptr<CaptureWriter> dropped = std::exchange(writer, nullptr))
        dropped->Discard();
}

AudioRenderer::Result AudioRenderer::Save() {
    if (capturedBytes == 0)
        return {Status::FAIL, "There is no audio data to save!"};
    if (IsSaving())
        return {Status::ASYNC};
    HandOver();
    writer->Finish(AddHeader(capturedBytes), FileStem(WallClock::Now()));
    // Set first, since the routine may find the writer done before its first wait.
    saving = true;
    savingRoutine = StartRoutine(AwaitSave());
    return {Status::ASYNC};
}

bool AudioRenderer::IsSaving() const {
    return saving;
}

qint64 AudioRenderer::HeldBytes() const {
    return outputStream.size() + (writer ? writer->HeldBytes() : 0);
}

bool AudioRenderer::HoldsUnwritten() const {
    return writer && HeldBytes() > 0 && !writer->WriteFailure().isEmpty();
}

void AudioRenderer::Shelve() {
    SetRendering(false);
    if (capturedBytes > 0)
        HandOver();
}

bool AudioRenderer::HasWrittenAllItCan() const {
    return !writer || writer->HeldBytes() == 0 || !writer->WriteFailure().isEmpty();
}

Routine AudioRenderer::AwaitSave() {
    while (writer->Progress() == CaptureWriter::State::finishing)
        co_await NextFrame();
    saving = false;

    const QString outcome = writer->Outcome();
    if (writer->Progress() == CaptureWriter::State::failed) {
        Log::Error(outcome);
        // This failure has been said; a refusal that lasts is not said again.
        refusalTold = !writer->WriteFailure().isEmpty();
        emit saved(false);
        co_return;
    }
    writer.reset();
    capturedBytes = 0;
    full = false;
    refusalTold = false;
    StopRoutine(playback);
    playback = StartRoutine(ConvertToMP3(outcome.chopped(4)));
    emit saved(true);
}

Routine AudioRenderer::ConvertToMP3(QString fileName) {
    const std::string path = QFile::encodeName(fileName + ".wav").toStdString();
    std::future<std::unique_ptr<Sample>> reading =
        InBackground<std::unique_ptr<Sample>>([path] { return Sample::Read(path); });
    do
        co_await NextFrame();
    while (!IsReady(reading));

    SoundPool& pool = *SoundPool::instance;
    pool.Unload(playedSample);
    playedSample = pool.Add(reading.get());
    pool.Play(playedSample, 1, SoundPool::sameAsLeft, playbackPriority);
    // The spare second covers the device's lag behind the game clock.
    co_await Seconds(pool.Length(playedSample) + 1.0);
    pool.Unload(playedSample);
}
