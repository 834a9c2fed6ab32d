#pragma once
#include "formats/Region.h"
#include "formats/RgbImage.h"
#include "frontpanel/FaceplateRegions.h"

// The face drawn larger by a whole factor: every faceplate pixel becomes a
// square of factor × factor window pixels, and every region grows with it.
RgbImage zoomedImage(const RgbImage& image, int factor);
RgbaImage zoomedImage(const RgbaImage& image, int factor);
Region zoomedRegion(const Region& region, int factor);
FaceplateRegions zoomedRegions(const FaceplateRegions& regions, int factor);

// The faceplate pixel under window pixel (x, y), also left of or above the
// window, where x or y is negative.
int faceplateCoordinate(int windowCoordinate, int factor);
