// The encyclopedia's page lists: every <select> calls OnChange, which opens the page the
// chosen option names. Pages in a sub-folder set encyclopediaRoot to "../" before this.

// A name as the page files spell it: characters a file or link cannot hold become "_".
function Encyclopedia_Safe_Name(name) {
    return String(name).replace(/[\/\\"#?%:*<>|\x00-\x1f]/g, "_");
}

var ENCYCLOPEDIA_POSITION_LISTS = ["Quarterbacks", "Running Backs", "Wide Receivers", "Tight Ends",
                                   "Offensive Line", "Defensive Line", "Kickers", "Punters"];

// The league whose leader pages a leaders_year list opens: the one chosen in the page's
// leaders list, else the whole league.
function Encyclopedia_Chosen_League() {
    var lists = document.getElementsByName("leaders");
    for (var i = 0; i < lists.length; ++i) {
        var option = lists[i].options[lists[i].selectedIndex];
        if (option && option.value != "-100")
            return option.text;
    }
    return "NFL";
}

// The page, from the site's top folder, of option (value, text) of the list called name;
// null for the empty option or a list we do not know.
function Encyclopedia_Page(name, value, text) {
    value = String(value);
    if (value == "-100")
        return null;
    switch (name) {
    case "week":
        return value == "-1" ? "SeasonDetail/Season details.htm" : "SeasonDetail/Season details week" + value + ".htm";
    case "season_year":
        return value == "-1" ? "Season summary.htm" : "Season summary " + value + ".htm";
    case "leaders":
        return Encyclopedia_Safe_Name(text) + " Leaders.htm";
    case "leaders_year":
        return "leagueleaders/" + Encyclopedia_Safe_Name(Encyclopedia_Chosen_League()) + " Leaders " + value + ".htm";
    case "alltime_team":
        return "teams/" + Encyclopedia_Safe_Name(value) + ".htm";
    case "season_team":
        return "TeamsDetail/" + Encyclopedia_Safe_Name(value) + ".htm";
    case "player_pos":
        var list = ENCYCLOPEDIA_POSITION_LISTS[parseInt(value, 10)];
        return list ? "SortedPlayers/" + list + " index.htm" : null;
    case "player_name":
        return "SortedPlayers/" + value + "index.htm";
    case "player_team":
        return "SortedPlayers/" + Encyclopedia_Safe_Name(value) + " index.htm";
    }
    return null;
}

function OnChange(list) {
    var option = list.options[list.selectedIndex];
    if (!option)
        return;
    var page = Encyclopedia_Page(list.name, option.value, option.text);
    if (page)
        window.location.href = (window.encyclopediaRoot || "") + page;
}
