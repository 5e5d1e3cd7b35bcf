// The save record as the phone build declares it, compiled into the module the save names.
using System;
using System.Collections.Generic;

public enum LocalType { English = 0, Korean = 1, Japanese = 2 }

[Serializable]
public class CookData {
    public string number;
    public string languageID;
    public string name;
    public string materials;
    public string materialCounts;
    public string sellPrice;
    public string time;
    public string mastery;
}

[Serializable]
public class CookSaveData {
    public DateTime startTime;
    public CookData cookData;
}

[Serializable]
public class PlayerData {
    public string ID;
    public string createDateTime;
    public string lastVersion;
    public string lastSaveDateTime;
    public bool viewIntro;
    public bool sfxMute;
    public bool bgmMute;
    public int diamondCash;
    public int goldCash;
    public int knifeLevel;
    public int spicyLevel;
    public int sauceLevel;
    public int machineLevel;
    public string currentStageNum = "01";
    public string maxClearStageNum = "01";
    public string currentThemeNum = "1";
    public string maxClearThemeNum = "1";
    public Dictionary<string, int> materialList = new Dictionary<string, int>();
    public Dictionary<string, float> cookMasteryList = new Dictionary<string, float>();
    public LocalType localType = LocalType.Korean;
    public bool[] unlockedTableNumber = new bool[] { true, true, false, false, false, false };
    public Dictionary<int, CookSaveData> nowCookingList = new Dictionary<int, CookSaveData>();
    public DateTime lastAdsViewTime;
    public int totalUseDiaCash;
    public int totalEarnDiaCash;
    public int totalBuyDiaCash;
    public int totalMissionDiaCash;
    public int totalUseGoldCash;
    public int totalEarnGoldCash;
    public int totalUseSilverCash;
    public int totalSellTowerSilverCash;
    public int totalBountySilverCash;
    public int totalUnitKillCount;
    public int totalUnitRunCount;
    public int maxContinuedKillCount;
    public int totalTowerBuildCount;
    public int totalTowerUpgradeCount;
    public int totalSellCookCount;
    public int totalStageClearConut;
    public int totalStageFailConut;
    public int totalGetMaterialCount;
    public int totalUseMaterialCount;
    public string stringData1, stringData2, stringData3, stringData4, stringData5;
    public string stringData6, stringData7, stringData8, stringData9, stringData10;
    public int intData1, intData2, intData3, intData4, intData5;
    public int intData6, intData7, intData8, intData9, intData10;
    public float floatData1, floatData2, floatData3, floatData4, floatData5;
    public float floatData6, floatData7, floatData8, floatData9, floatData10;
}
