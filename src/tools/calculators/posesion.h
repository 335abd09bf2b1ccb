#pragma once

struct RepartoDePosesión {
    int propio;
    int rival;
};

/// Ball possession in percent. The rival takes the remainder, so the two add up to 100.
RepartoDePosesión RepartirPosesión(int medioPropio, int medioRival);
