#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Picture.h"

/// Gives a picture the sprite that suits the current language, once.
class ImgWomanCountry : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Picture*, imgWoman)
    LAYOUT_FIELD(QString, spDefault)
    LAYOUT_FIELD(QString, spBrazil)
    LAYOUT_FIELD(QString, spEgypt)
    LAYOUT_FIELD(QString, spIndian)
    LAYOUT_FIELD(QString, spIndonesian)
    LAYOUT_FIELD(QString, spThai)

protected:
    void OnFirstFrame() override;
};
