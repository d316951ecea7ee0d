#include "engine/AudioRenderer.h"

#include "platform/core/Log.h"
#include "platform/device/Culture.h"
#include "platform/storage/Files.h"

#include <QDataStream>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

/// Above that of the drums, so that playing along never takes the playback's stream.
constexpr int playbackPriority = 2;

qint16 ToSixteenBits(float value) {
    return std::isfinite(value) ? static_cast<qint16>(std::clamp(value * 32767, -32768.0f, 32767.0f))
                                : qint16(0);
}

void AddHeader(QByteArray& samples) {
    constexpr quint16 pcm = 1;
    constexpr quint32 formatSize = 16;
    constexpr quint16 blockAlign = AudioRenderer::channels * AudioRenderer::BITS_PER_SAMPLE / 8;
    const auto dataSize = static_cast<quint32>(samples.size());

    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(AudioRenderer::HEADER_SIZE - 8 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << formatSize << pcm << quint16(AudioRenderer::channels) << quint32(AudioRenderer::SAMPLE_RATE)
        << quint32(AudioRenderer::SAMPLE_RATE * blockAlign) << blockAlign
        << quint16(AudioRenderer::BITS_PER_SAMPLE);
    out.writeRawData("data", 4);
    out << dataSize;
    samples.prepend(header);
}

/// A path without its ".wav".
QString FreeFileName() {
    const QString stem = Files::DataFolder() + '/' + Culture::DateTime(WallClock::Now(), "yyyyddMMHHmm");
    QString fileName = stem;
    for (int copy = 2; QFileInfo::exists(fileName + ".wav"); ++copy)
        fileName = stem + '-' + QString::number(copy);
    return fileName;
}

} // namespace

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
    for (const float value : audioData) {
        const qint16 stored = qToLittleEndian(ToSixteenBits(value));
        outputStream.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
}

AudioRenderer::Result AudioRenderer::Save() {
    QByteArray content = std::exchange(outputStream, {});
    if (content.isEmpty())
        return {Status::FAIL, "There is no audio data to save!"};

    AddHeader(content);
    try {
        const QString fileName = FreeFileName();
        Files::Replace(fileName + ".wav", content);
        StopAllRoutines();
        StartRoutine(ConvertToMP3(fileName));
        return {Status::SUCCESS};
    } catch (const FileError& error) {
        Log::Error(error.what());
        return {Status::FAIL, error.what()};
    }
}

Routine AudioRenderer::ConvertToMP3(QString fileName) {
    const QString path = fileName + ".wav";
    SoundPool& pool = *SoundPool::instance;
    pool.Unload(playedSample);
    playedSample = pool.Load(path, SoundPool::Origin::file);
    pool.Play(playedSample, 1, SoundPool::sameAsLeft, playbackPriority);
    // The spare second covers the device's lag behind the game clock.
    const float length = pool.Length(path, SoundPool::Origin::file) + 1;
    co_await Seconds(length);
    pool.Unload(playedSample);
}
