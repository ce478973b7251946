#pragma once

#include <QString>

// Which field of the user's input a failure blames: a measurement of the
// design or the plan, a layer's width or species, a shop setting, or none
// when no single field is to blame.
struct FieldId
{
    enum class Kind {
        None,
        Thickness,
        Length,
        Kerf,
        RipThickness,
        WantedLength, // the plan's end-grain length wanted
        LayerWidth,
        LayerSpecies,
        ShopSetting,
        SlideAmount,        // the slide of the end-grain strips
        SecondRipThickness, // the second glue-up's
        SecondSlideAmount,
    };

    Kind kind = Kind::None;
    int position = 0; // the layer's, 1 to n, for LayerWidth and LayerSpecies
    QString key;      // the setting's key ("waste", "price.Cherry"), for ShopSetting

    static FieldId thickness() { return {Kind::Thickness, 0, QString()}; }
    static FieldId length() { return {Kind::Length, 0, QString()}; }
    static FieldId kerf() { return {Kind::Kerf, 0, QString()}; }
    static FieldId ripThickness() { return {Kind::RipThickness, 0, QString()}; }
    static FieldId wantedLength() { return {Kind::WantedLength, 0, QString()}; }
    static FieldId layerWidth(int position) { return {Kind::LayerWidth, position, QString()}; }
    static FieldId layerSpecies(int position) { return {Kind::LayerSpecies, position, QString()}; }
    static FieldId shopSetting(const QString& key) { return {Kind::ShopSetting, 0, key}; }
    static FieldId slideAmount() { return {Kind::SlideAmount, 0, QString()}; }
    static FieldId secondRipThickness() { return {Kind::SecondRipThickness, 0, QString()}; }
    static FieldId secondSlideAmount() { return {Kind::SecondSlideAmount, 0, QString()}; }

    bool isNone() const { return kind == Kind::None; }
    bool operator==(const FieldId&) const = default;
};
