/*
 * Holds one piece of scenery whose public accessors only read. The private fields are filled in
 * two ways: Declare binds them to the keys of a level file, and Setter hands out a writer through
 * which other code changes a record in place.
 */
#pragma once

#include "engine/core/Math.h"
#include "levels/data/DecorationType.h"

class Fields;
class IDecorationDataSetter;

// One piece of a level's scenery. It is a value: a copy shares nothing with its source.
class DecorationData {
public:
    static constexpr int BlankDecorationId = -1;

    void Declare(Fields& fields);
    IDecorationDataSetter Setter();

    int Id() const { return id; }
    DecorationType Type() const { return type; }
    Vec3 Position() const { return position; }
    Quat Rotation() const { return rotation; }
    float Scale() const { return scale; }

private:
    friend class IDecorationDataSetter;

    // Declare binds no key to the id, so a record read from a level file keeps the blank id until
    // a setter changes it.
    int id = BlankDecorationId;
    DecorationType type = DecorationType::None;
    Vec3 position;  // relative to the world root, like the rotation
    Quat rotation;
    float scale = 1;
};

class IDecorationDataSetter {
public:
    explicit IDecorationDataSetter(DecorationData& record) : record(record) {}

    void SetId(int value) { record.id = value; }
    void SetType(DecorationType value) { record.type = value; }
    void SetPosition(Vec3 value) { record.position = value; }
    void SetRotation(Quat value) { record.rotation = value; }
    void SetScale(float value) { record.scale = value; }

private:
    // A reference, not a copy: the setter must not outlive the record it writes to.
    DecorationData& record;
};

inline IDecorationDataSetter DecorationData::Setter() { return IDecorationDataSetter(*this); }

class DecorationDataExtensions {
public:
    static DecorationData Copy(const DecorationData& data) { return data; }
};
