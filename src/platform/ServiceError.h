#pragma once

#include <string>

// Why one of the device's services could not do what it was asked. The message is for the log, not for the player.
struct ServiceError {
    int code = 0;
    std::string message;
};
