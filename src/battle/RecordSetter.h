#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"

// The write access to an observable record, which the record hands out for the length of a statement:
//
//     planet->Setter().SetOwnership(40);
//
// Every write stores the value and then raises the field's event, also when the value is the same as before. Handlers
// may write records in turn, and even drop this one: it stays valid for as long as the setter does.
template <class Record>
class RecordSetter {
public:
    explicit RecordSetter(Record& record) : record(record), held(record.Hold()) {}

protected:
    template <class T>
    static void Write(T& field, std::type_identity_t<T> value, const Event<>& onChanged) {
        field = std::move(value);
        onChanged();
    }

    Record& record;

private:
    std::shared_ptr<const void> held;
};
