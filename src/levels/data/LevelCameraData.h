#pragma once

class Fields;

namespace VX::Level::Data {

class ILevelCameraData;

// Where the orbit camera starts in a level.
class LevelCameraData {
public:
    void Declare(Fields& fields);
    ILevelCameraData Setter();

    float RadiusOffset() const { return radiusOffset; }
    float RotationVertical() const { return rotationVertical; }
    float RotationHorizontal() const { return rotationHorizontal; }

private:
    friend class ILevelCameraData;

    float radiusOffset = 60;       // added to the distance of the furthest planet, for the widest orbit
    float rotationVertical = 40;   // degrees
    float rotationHorizontal = 0;  // degrees about the vertical axis
};

class ILevelCameraData {
public:
    explicit ILevelCameraData(LevelCameraData& record) : record(record) {}

    void SetRadiusOffset(float value) { record.radiusOffset = value; }
    void SetRotationVertical(float value) { record.rotationVertical = value; }
    void SetRotationHorizontal(float value) { record.rotationHorizontal = value; }

private:
    LevelCameraData& record;
};

inline ILevelCameraData LevelCameraData::Setter() { return ILevelCameraData(*this); }

}  // namespace VX::Level::Data
