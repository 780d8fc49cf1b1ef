#pragma once
// A point or vector in 3D, and a rectangular cell of a face grid when B, H and
// D are set. Lengths in the caller's unit (mm in the model).

class TPunkt {
 public:
  TPunkt() = default;
  // `Neu`: a point; B, H and D start at 0.
  TPunkt(float nX, float nY, float nZ) : X(nX), Y(nY), Z(nZ) {}

  // sqrt(X² + Y² + Z²).
  float GetVektorLaenge() const;
  // Divides X, Y and Z by the vector's length. A zero vector gets components
  // without a finite value (NaN); callers normalise only vectors of length > 0.
  void Normieren();

  float X = 0;  // coordinates, or the starting corner of a cell
  float Y = 0;
  float Z = 0;
  float B = 0;  // width of the cell along X (0 for a plain point)
  float H = 0;  // height of the cell along Y
  float D = 0;  // depth along Z; 0 marks a cell of zero depth (an opening cell)
};
