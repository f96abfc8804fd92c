#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/render/MeshData.h"

namespace {

// A place on the mesh: its position and texture coordinates, which all faces that meet there share.
using Point = std::array<float, 5>;
// What a face is lit by: its normal and colour.
using Look = std::array<float, 7>;

Point PointOf(const MeshVertex& vertex) {
    return {vertex.position.x, vertex.position.y, vertex.position.z, vertex.uv.x, vertex.uv.y};
}

Look LookOf(const MeshVertex& vertex) {
    return {vertex.normal.x, vertex.normal.y, vertex.normal.z, vertex.color.r,
            vertex.color.g,  vertex.color.b,  vertex.color.a};
}

template <class Key>
std::uint32_t Number(std::map<Key, std::uint32_t>& numbers, const Key& key) {
    return numbers.try_emplace(key, static_cast<std::uint32_t>(numbers.size())).first->second;
}

struct Face {
    std::array<std::uint32_t, 3> points;
    std::uint32_t look;
    std::uint32_t source;  // the first of its indices in the faceted mesh
};

// Chooses for each face the corner that lights it, so that few corners light more than one look. Faces of one look
// that meet at a point form a group that one vertex there can light; groups are matched to points, one to each, and
// what is left over is lit from a second vertex at a corner.
class LitCorners {
public:
    LitCorners(const std::vector<Face>& faces, std::size_t points)
        : faces(faces), groupAt(points), choice(faces.size()), second(faces.size()) {
        FormGroups(points);
        for (std::uint32_t group = 0; group < groups.size(); ++group) {
            visited.assign(points, false);
            Match(group);
        }
        for (std::uint32_t point = 0; point < points; ++point) {
            if (groupAt[point]) {
                for (const std::uint32_t face : groups[*groupAt[point]].faces) Light(face, point);
            }
        }
        std::vector<std::uint32_t> unmatched;
        for (const Group& group : groups) {
            if (!group.point) unmatched.insert(unmatched.end(), group.faces.begin(), group.faces.end());
        }
        for (const std::uint32_t face : unmatched) PlaceAlone(face);
    }

    // The corner, 0 to 2, from which each face is lit, and whether that is from a second vertex there.
    std::uint32_t Choice(std::uint32_t face) const { return choice[face]; }
    bool LitFromSecond(std::uint32_t face) const { return second[face]; }
    // The look of the faces that a point's own vertex lights, if any.
    std::optional<std::uint32_t> LookAt(std::uint32_t point) const {
        if (!groupAt[point]) return std::nullopt;
        return groups[*groupAt[point]].look;
    }

private:
    struct Group {
        std::uint32_t look;
        std::vector<std::uint32_t> faces;
        std::vector<std::uint32_t> points;   // where all of them meet
        std::optional<std::uint32_t> point;  // the one that lights them
    };

    // For each look in turn, the point where most of its faces meet gathers them, until none are left.
    void FormGroups(std::size_t points) {
        std::map<std::uint32_t, std::vector<std::uint32_t>> facesOfLook;
        for (std::uint32_t face = 0; face < faces.size(); ++face) facesOfLook[faces[face].look].push_back(face);
        std::vector<int> count(points);
        for (auto& [look, left] : facesOfLook) {
            while (!left.empty()) {
                for (const std::uint32_t face : left) {
                    for (const std::uint32_t point : faces[face].points) ++count[point];
                }
                std::uint32_t best = faces[left.front()].points[0];
                for (const std::uint32_t face : left) {
                    for (const std::uint32_t point : faces[face].points) {
                        if (count[point] > count[best]) best = point;
                    }
                }
                Group& group = groups.emplace_back(Group{look, {}, {}, {}});
                std::erase_if(left, [&](std::uint32_t face) {
                    for (const std::uint32_t point : faces[face].points) count[point] = 0;
                    if (std::ranges::find(faces[face].points, best) == faces[face].points.end()) return false;
                    group.faces.push_back(face);
                    return true;
                });
                for (const std::uint32_t point : faces[group.faces.front()].points) {
                    if (std::ranges::all_of(group.faces, [&](std::uint32_t face) {
                            return std::ranges::find(faces[face].points, point) != faces[face].points.end();
                        })) {
                        group.points.push_back(point);
                    }
                }
            }
        }
    }

    // Finds the group a point of its own, moving others to their other points where that frees one.
    bool Match(std::uint32_t group) {
        for (const std::uint32_t point : groups[group].points) {
            if (visited[point]) continue;
            visited[point] = true;
            if (!groupAt[point] || Match(*groupAt[point])) {
                groupAt[point] = group;
                groups[group].point = point;
                return true;
            }
        }
        return false;
    }

    // A face of a group that found no point: lit from a free corner if it has one, else from one that lights its look,
    // else from a second vertex at its first corner, which faces of its look there share.
    void PlaceAlone(std::uint32_t face) {
        const Face& placing = faces[face];
        for (const std::uint32_t point : placing.points) {
            if (!groupAt[point]) {
                groupAt[point] = static_cast<std::uint32_t>(groups.size());
                groups.push_back(Group{placing.look, {face}, {point}, point});
            }
            if (groups[*groupAt[point]].look == placing.look) return Light(face, point);
        }
        Light(face, placing.points[0]);
        second[face] = true;
    }

    void Light(std::uint32_t face, std::uint32_t point) {
        const auto& points = faces[face].points;
        choice[face] = static_cast<std::uint32_t>(std::ranges::find(points, point) - points.begin());
    }

    const std::vector<Face>& faces;
    std::vector<Group> groups;
    std::vector<std::optional<std::uint32_t>> groupAt;
    std::vector<std::uint32_t> choice;
    std::vector<bool> second;
    std::vector<bool> visited;
};

}  // namespace

MeshData MeshData::WithFlatFaces() const {
    if (flatFaces) return *this;

    std::map<Point, std::uint32_t> pointNumbers;
    std::map<Look, std::uint32_t> lookNumbers;
    std::vector<const MeshVertex*> looks;  // a vertex of each
    std::vector<Face> faces;
    for (std::uint32_t i = 0; i + 2 < indices.size(); i += 3) {
        const MeshVertex& first = vertices[indices[i]];
        const Look look = LookOf(first);
        Face& face = faces.emplace_back(Face{{}, Number(lookNumbers, look), i});
        if (face.look == looks.size()) looks.push_back(&first);
        for (std::uint32_t c = 0; c < 3; ++c) {
            const MeshVertex& corner = vertices[indices[i + c]];
            if (LookOf(corner) != look) return *this;
            face.points[c] = Number(pointNumbers, PointOf(corner));
        }
    }
    const LitCorners lit(faces, pointNumbers.size());

    MeshData shared;
    shared.flatFaces = true;
    // Vertices come in the order that the triangles first use them.
    const auto add = [&](const MeshVertex& corner, std::uint32_t look) {
        shared.vertices.push_back({corner.position, looks[look]->normal, corner.uv, looks[look]->color});
        return static_cast<std::uint32_t>(shared.vertices.size() - 1);
    };
    std::vector<std::optional<std::uint32_t>> vertexAt(pointNumbers.size());
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> secondVertexAt;
    for (std::uint32_t f = 0; f < faces.size(); ++f) {
        const Face& face = faces[f];
        const std::uint32_t lighting = lit.Choice(f);
        // Turned so that the lighting corner comes last, which keeps the winding.
        for (const std::uint32_t c : {(lighting + 1) % 3, (lighting + 2) % 3, lighting}) {
            const std::uint32_t point = face.points[c];
            const MeshVertex& corner = vertices[indices[face.source + c]];
            if (c == lighting && lit.LitFromSecond(f)) {
                const auto [found, isNew] = secondVertexAt.try_emplace({point, face.look}, 0);
                if (isNew) found->second = add(corner, face.look);
                shared.indices.push_back(found->second);
                continue;
            }
            // A point has the look of the faces lit from it; one that lights none, that of the first face there.
            if (!vertexAt[point]) vertexAt[point] = add(corner, lit.LookAt(point).value_or(face.look));
            shared.indices.push_back(*vertexAt[point]);
        }
    }
    return shared;
}
