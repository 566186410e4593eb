// An X server for this process alone. Make it before the application object.
#pragma once

#include <sys/types.h>

// Qt Quick's software backend leaves out the backgrounds of Material controls, so windows are drawn with Mesa's OpenGL.
class PrivateDisplay
{
public:
    PrivateDisplay();
    ~PrivateDisplay();

private:
    pid_t m_server = 0;
};
