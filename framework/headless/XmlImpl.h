#pragma once

#include "framework/XmlDocument.h"

#include <libxml/tree.h>

#include <memory>

struct CXmlNode::Impl {
    std::shared_ptr<xmlDoc> document; // keeps the node's tree alive
    xmlNode* node;                    // not owned: a node of that tree
};

struct CXmlDocument::Impl {
    std::shared_ptr<xmlDoc> document; // the document last loaded, or null
};

// The handle of a node of the document; an empty one for no node.
CXmlNode NodeHandle(const std::shared_ptr<xmlDoc>& document, xmlNode* node);

// Sets the XML library up for this thread with its error reports kept off the standard error
// stream: the program says itself what failed.
void InitXmlLibrary();
