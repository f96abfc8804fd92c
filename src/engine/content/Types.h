#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

class Asset;
class Component;

// The component and asset classes that content may name. Registering a class again is harmless.
class Types {
public:
    struct Entry {
        Component* (*makeComponent)() = nullptr;
        std::shared_ptr<Asset> (*makeAsset)() = nullptr;
    };

    // Registers each class under its own name, without namespaces.
    template <class... T>
    static void Add() {
        (Register(NameOf(typeid(T)), EntryFor<T>()), ...);
    }

    static const Entry* Find(std::string_view name);
    static std::string NameOf(const std::type_info& type);

private:
    template <class T>
    static Entry EntryFor() {
        if constexpr (std::is_base_of_v<Component, T>) {
            return {.makeComponent = []() -> Component* { return new T; }};
        } else {
            return {.makeAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); }};
        }
    }

    static void Register(std::string name, Entry entry);
};

// Registers the engine's own classes.
void RegisterEngineTypes();
