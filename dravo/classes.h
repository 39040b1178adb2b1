#pragma once

// Makes the classes of this library known by name.
void register_dravo_classes();
