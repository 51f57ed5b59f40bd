#pragma once
// The candidate scan of the fluid's neighbour lists: the four-lane scan in NeighbourGrid.cpp and an
// eight-lane one built for AVX2 share this plain data and find the same lists.
//
//   const ScanFunction scan = WideCandidateScan();  // nullptr where it was not built
//   int found = scan(positions, i, cellGroups, cellGroupsEnd, list, limit);
//
// Distances are compared exactly as in the four-lane scan (no fused multiply-add), so both keep the
// same candidates. This header is included where code is compiled for AVX2: it holds plain data only.
namespace Engine::Fluid {

/// Four candidates from `first` on, of which the lanes set in `lanes` are inside a run.
struct CandidateGroup {
    int first;
    unsigned lanes;
};

/// The cell-sorted particle positions a scan reads.
struct CandidatePositions {
    const float* x;
    const float* y;
    const float* z;
    int count;      ///< particles
    float radius2;  ///< squared neighbour radius
};

/// Writes the candidates of [group, groupsEnd) nearer than the radius to particle i (i itself
/// excepted) to list in their order, keeping at most limit of them, and returns how many there
/// were; a store may reach eight entries past the last kept.
using ScanFunction = int (*)(const CandidatePositions& positions, int i, const CandidateGroup* group,
                             const CandidateGroup* groupsEnd, int* list, int limit);

/// The eight-lane scan, or nullptr where it was not built; call it only on a processor with AVX2.
ScanFunction WideCandidateScan();

}  // namespace Engine::Fluid
