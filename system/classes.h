#pragma once

// Makes the classes of this library known by name.
void register_system_classes();
