#pragma once

#include "online/Photo.h"
#include "online/WebRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

/// The card of one affiliate product. It is inactive until it has been filled.
class AffiliateProduct : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Photo*, image)
    LAYOUT_FIELD(Label*, txName)
    LAYOUT_FIELD(Label*, txPrice)
    LAYOUT_FIELD(Label*, txNormalPrice)
    LAYOUT_FIELD(Label*, txDiscount)

public:
    /// Throws FormatError for a price that cannot be read, and the card stays as it was.
    void Show(const JsonOnlineAffilaiteV2& jsonData);
    /// Reports the click and opens the product's link, if that is an http or https address.
    Q_INVOKABLE void ProductClicked();

    static QString toCurrencyFormat(const QString& xValue);
    static QImage GetSprite(const QByteArray& xData) { return Photo::Decode(xData); }
    void SetImage(const QByteArray& xData) { image->SetSprite(GetSprite(xData)); }

protected:
    void OnCreate() override;

private:
    QString productURL;
    QString productID;
    QString photoURL;
};
