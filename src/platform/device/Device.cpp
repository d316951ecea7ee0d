/*
 * Answers from Qt's system information, with a fallback where the better source gives nothing.
 */
#include "platform/device/Device.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

namespace Device {

QString UniqueIdentifier() {
    QByteArray machine = QSysInfo::machineUniqueId();
    // On this path a renamed host gets another identifier.
    if (machine.isEmpty())
        machine = Name().toUtf8();
    // The hash is cut to 16 bytes, which make 32 hex characters. Another key or length would
    // change the identifier of every device.
    return QMessageAuthenticationCode::hash("Pulsara", machine, QCryptographicHash::Sha256).left(16).toHex();
}

QString Name() {
    return QSysInfo::machineHostName();
}

QString Model() {
    // Linux's entry for the product name. A file that cannot be opened, or is blank, leads to the
    // processor architecture.
    QFile product("/sys/devices/virtual/dmi/id/product_name");
    const QString name = product.open(QIODevice::ReadOnly) ? product.readAll().trimmed() : QByteArray();
    return name.isEmpty() ? QSysInfo::currentCpuArchitecture() : name;
}

QString OperatingSystem() {
    return QSysInfo::prettyProductName();
}

void Quit() {
    QCoreApplication::quit();
}

} // namespace Device
